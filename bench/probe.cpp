// The benchmark's probe, preloaded into an unchanged program (LD_PRELOAD): it watches the
// program's events from inside its QApplication and reports on the descriptor BENCH_FD
// (stdout by default) one "key value" line per figure. BENCH_MODE says what to do once the
// first window shown has painted:
//   start   report when the first window painted (and the peak memory then) and when all
//           BENCH_WINDOWS windows were ready, the memory, quit
//   flip    click Button2 of the window in front, each time until the window it shows has
//           painted (the clock starts before the click); wraps to BENCH_FIRST. In rounds of
//           BENCH_COUNT flips, each started by a line on stdin; stdin's end stops it
//   visit   show and hide every window TForm2, TForm3, ... once (the menu strip stays shown),
//           report the memory kept
// Every picture decode (libturbojpeg, QImage::fromData) is reported with where it ran. The
// windows are ready when the event loop runs again after the last of them was made (the first
// posted event delivered after it): a program may make some of them after its first paint.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <turbojpeg.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <functional>
#include <mutex>
#include <unistd.h>

namespace {

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Milliseconds since the driver started the process (it passes its clock in BENCH_T0_NS).
double sinceStart()
{
    static const double t0 = [] {
        const QByteArray env = qgetenv("BENCH_T0_NS");
        return env.isEmpty() ? monotonicMs() : env.toDouble() / 1e6;
    }();
    return monotonicMs() - t0;
}

std::mutex outMutex;

void emitLine(const QByteArray &line)
{
    static const int fd = qEnvironmentVariableIsSet("BENCH_FD") ? qEnvironmentVariableIntValue("BENCH_FD") : 1;
    const std::lock_guard lock(outMutex);
    const QByteArray l = line + '\n';
    for (qsizetype done = 0; done < l.size();) {
        const ssize_t n = ::write(fd, l.constData() + done, size_t(l.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

void report(const char *key, double value)
{
    emitLine(QByteArray(key) + ' ' + QByteArray::number(value, 'f', 4));
}

void report(const char *key, const QByteArray &value)
{
    emitLine(QByteArray(key) + ' ' + value);
}

long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

void reportMemory(const char *prefix)
{
    for (const char *field : {"VmHWM", "VmRSS", "RssAnon", "RssFile"})
        report((QByteArray(prefix) + field).constData(), double(statusKb(field)));
}

// A picture by its decoded size (a variant for a high-density screen by its size times the
// scale, a part pixel rounded up).
QByteArray pictureName(int width, int height)
{
    struct Picture
    {
        const char *id;
        int width, height;
    };
    static constexpr Picture catalogue[] = {
#define PICTURE(name, id, width, height, format, description) {id, width, height},
#define VARIANT(name, scale, format)
#include "assets/catalogue.def"
#undef VARIANT
#undef PICTURE
    };
    for (const Picture &info : catalogue) {
        if (info.width == width && info.height == height)
            return info.id;
        for (const double scale : {1.25, 1.5, 2.0})
            if (int(std::ceil(info.width * scale)) == width &&
                int(std::ceil(info.height * scale)) == height)
                return QByteArray(info.id) + '@' + QByteArray::number(scale) + 'x';
    }
    return QByteArray::number(width) + 'x' + QByteArray::number(height);
}

class Probe;
Probe *probe = nullptr;
Qt::HANDLE mainThread = nullptr;

class Probe final : public QObject
{
public:
    Probe()
        : m_mode(qgetenv("BENCH_MODE")), m_count(qEnvironmentVariableIntValue("BENCH_COUNT")),
          m_windows(std::max(1, qEnvironmentVariableIntValue("BENCH_WINDOWS"))),
          m_firstName(QString::fromLocal8Bit(qgetenv("BENCH_FIRST")))
    {
    }

    // Where the main thread is: inside the paint of which window, or elsewhere.
    QByteArray where() const
    {
        if (QThread::currentThreadId() != mainThread)
            return "worker";
        if (m_lastWasPaint && m_lastPainted)
            return "paint:" + m_lastPainted->objectName().toLatin1();
        return m_front ? "outside-paint" : "before-first-show";
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        m_lastWasPaint = type == QEvent::Paint;
        // A window paints its widgets one Paint event after another, then flushes: the first
        // other event after its first paint comes once that is on the screen (a program may
        // go on working before its event loop runs again).
        if (m_frontPainting && !m_lastWasPaint) {
            m_frontPainting = false;
            m_paintedAt = sinceStart();
            m_paintedPeakKb = statusKb("VmHWM");
            proceedOnceReady();
        }
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (m_lastWasPaint)
            m_lastPainted = w->window();
        if (type == QEvent::Create && !w->parentWidget())
            ++m_made;
        // Always posted, never sent: the event loop is running again.
        if (type == QEvent::PolishRequest && m_made >= m_windows && m_readyAt < 0) {
            m_readyAt = sinceStart();
            proceedOnceReady();
        }
        if (type == QEvent::Show && w->isWindow() && w->windowType() != Qt::Popup) {
            if (!m_front) {
                m_front = w;
                m_timeout.start();
            } else if (m_awaitingShow && w != m_from) {
                m_awaitingShow = false;
                m_watchedShown = w;
                waitPainted(w, m_onShown);
            }
        }
        if (type == QEvent::Paint && w == m_front && m_paintedAt < 0 && !m_frontPainting) {
            m_frontPainting = true;
            // An idle program has an event for the probe all the same.
            QTimer::singleShot(0, this, [] {});
        }
        if (type == QEvent::Paint && w == m_watched && m_onPainted) {
            // Queued: it runs once this paint and the flush of its window have returned.
            m_watched = nullptr;
            QTimer::singleShot(0, this, [this, done = std::exchange(m_onPainted, {})] {
                m_timeout.stop();
                done();
            });
        }
        return false;
    }

private:
    void waitPainted(QWidget *w, std::function<void()> done)
    {
        m_watched = w;
        m_onPainted = std::move(done);
        m_timeout.start();
    }

    // Once the first window has painted and every window is ready, in either order.
    void proceedOnceReady()
    {
        if (m_paintedAt < 0 || m_readyAt < 0 || m_proceeded)
            return;
        m_proceeded = true;
        m_timeout.stop();
        QTimer::singleShot(0, this, [this] { firstPainted(); });
    }

    void firstPainted()
    {
        report("painted_ms", m_paintedAt);
        report("painted_VmHWM", double(m_paintedPeakKb));
        report("built_ms", m_readyAt);
        report("windows", double(m_made));
        reportMemory("");
        if (m_mode == "flip")
            startFlips();
        else if (m_mode == "visit")
            visit(2);
        else
            finish();
    }

    void finish()
    {
        QCoreApplication::processEvents();
        reportMemory("end_");
        report("done", 1.0);
        std::_Exit(0);
    }

    QWidget *window(const QString &name) const
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == name)
                return top;
        return nullptr;
    }

    static void showWindow(QWidget *w)
    {
        w->show();
        w->raise();
        w->activateWindow();
    }

    // Shows a window the program has not shown, and goes on once it has painted.
    void showThen(QWidget *w, std::function<void()> next)
    {
        if (w->isVisible()) {
            QTimer::singleShot(0, this, next);
            return;
        }
        m_watchedShown = w;
        waitPainted(w, std::move(next));
        showWindow(w);
    }

    void startFlips()
    {
        m_first = window(m_firstName);
        if (!m_first)
            qFatal("probe: no window %s", qPrintable(m_firstName));
        m_at = m_first;
        showThen(m_first, [this] { flip(); });
    }

    // Waits for the driver's word on stdin before each round of flips.
    void nextRound()
    {
        if (m_flips > 0)
            report("round", double(m_flips));
        if (!m_go) {
            m_go = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
            connect(m_go, &QSocketNotifier::activated, this, [this] {
                char buffer[64];
                const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
                m_go->setEnabled(false);
                if (n <= 0) {
                    finish();
                    return;
                }
                m_roundEnd = m_flips + m_count;
                flip();
            });
        }
        m_go->setEnabled(true);
    }

    void flip()
    {
        if (m_flips == m_roundEnd) {
            nextRound();
            return;
        }
        auto *forward = m_at->findChild<QPushButton *>(QStringLiteral("Button2"));
        if (!forward || !forward->isVisible()) {
            // The end of the reading order: back to its start, unmeasured.
            m_at->hide();
            m_at = m_first;
            showThen(m_first, [this] { flip(); });
            return;
        }
        m_from = m_at;
        m_awaitingShow = true;
        m_watchedShown = nullptr;
        m_timeout.start();
        m_onShown = [this] {
            report("flip_ms", monotonicMs() - m_clock);
            m_at = m_watchedShown;
            ++m_flips;
            flip();
        };
        // A student clicks once the page is up and the program idle: what the last paint left
        // queued runs first. The clock starts before the click: its own work is the flip's.
        QCoreApplication::sendPostedEvents();
        m_clock = monotonicMs();
        const QPointF at = QRectF(forward->rect()).center();
        const QPointF global = forward->mapToGlobal(at);
        QCoreApplication::postEvent(forward, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                             Qt::LeftButton, Qt::LeftButton,
                                                             Qt::NoModifier));
        QCoreApplication::postEvent(forward, new QMouseEvent(QEvent::MouseButtonRelease, at,
                                                             global, Qt::LeftButton,
                                                             Qt::NoButton, Qt::NoModifier));
    }

    void visit(int n)
    {
        QWidget *w = window(QStringLiteral("TForm%1").arg(n));
        if (!w) {
            QCoreApplication::processEvents();
            reportMemory("visited_");
            finish();
            return;
        }
        showThen(w, [this, n, w] {
            // The menu strip stays, as it does while the book is read.
            if (!w->findChild<QMenuBar *>())
                w->hide();
            visit(n + 1);
        });
    }

    void onTimeout()
    {
        // A window that never painted (or a click that showed none): say so and stop.
        report("unpainted", m_watchedShown ? m_watchedShown->objectName().toLatin1() : "?");
        finish();
    }

public:
    void start()
    {
        m_timeout.setSingleShot(true);
        m_timeout.setInterval(5000);
        connect(&m_timeout, &QTimer::timeout, this, [this] { onTimeout(); });
        qApp->installEventFilter(this);
    }

private:
    const QByteArray m_mode;
    const int m_count;
    const int m_windows; // the windows the program makes
    const QString m_firstName;
    int m_made = 0;
    double m_paintedAt = -1;
    bool m_frontPainting = false;
    long m_paintedPeakKb = -1;
    double m_readyAt = -1;
    bool m_proceeded = false;
    QPointer<QWidget> m_front; // the first window shown
    bool m_lastWasPaint = false;
    QPointer<QWidget> m_lastPainted;

    QWidget *m_watched = nullptr;
    std::function<void()> m_onPainted;
    QTimer m_timeout;

    QWidget *m_first = nullptr;
    QWidget *m_at = nullptr;
    QWidget *m_from = nullptr;
    bool m_awaitingShow = false;
    std::function<void()> m_onShown;
    QPointer<QWidget> m_watchedShown;
    double m_clock = 0;
    int m_flips = 0;
    int m_roundEnd = 0;
    QSocketNotifier *m_go = nullptr;
};

void recordDecode(double started, int width, int height)
{
    const double ms = monotonicMs() - started;
    const QByteArray where = probe ? probe->where() : QByteArray("before-application");
    report("decode", pictureName(width, height) + ' ' + where + ' ' + QByteArray::number(ms, 'f', 3) +
                         ' ' + QByteArray::number(sinceStart(), 'f', 2));
}

void install()
{
    mainThread = QThread::currentThreadId();
    probe = new Probe;
    probe->start();
}

// Runs when the program's QApplication is constructed.
struct Installer
{
    Installer()
    {
        sinceStart();
        if (!qEnvironmentVariableIsEmpty("BENCH_MODE"))
            qAddPreRoutine(install);
    }
} installer;

} // namespace

// The decoders the program calls, seen on their way through.
extern "C" int tjDecompress2(tjhandle handle, const unsigned char *jpegBuf,
                             unsigned long jpegSize, unsigned char *dstBuf, int width, int pitch,
                             int height, int pixelFormat, int flags)
{
    using Real = int (*)(tjhandle, const unsigned char *, unsigned long, unsigned char *, int, int,
                         int, int, int);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "tjDecompress2"));
    const double started = monotonicMs();
    const int result = real(handle, jpegBuf, jpegSize, dstBuf, width, pitch, height, pixelFormat, flags);
    recordDecode(started, width, height);
    return result;
}

QImage QImage::fromData(QByteArrayView data, const char *format)
{
    using Real = QImage (*)(QByteArrayView, const char *);
    static const auto real =
        reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_ZN6QImage8fromDataE14QByteArrayViewPKc"));
    const double started = monotonicMs();
    QImage image = real(data, format);
    recordDecode(started, image.width(), image.height());
    return image;
}
