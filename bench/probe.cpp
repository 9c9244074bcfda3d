#include "bench/probe.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace probe {

namespace {

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Quits the loop once the watched window's paint has returned: the quit is queued, so it
// runs after the repaint manager has painted the children and flushed the buffer.
class PaintWatch final : public QObject
{
public:
    PaintWatch(QWidget *w, QEventLoop *loop) : m_loop(loop) { w->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            QMetaObject::invokeMethod(m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QEventLoop *m_loop;
};

} // namespace

double sinceStart()
{
    static const double t0 = [] {
        const QByteArray env = qgetenv("BENCH_T0_NS");
        return env.isEmpty() ? monotonicMs() : env.toDouble() / 1e6;
    }();
    return monotonicMs() - t0;
}

double waitPainted(QWidget *w, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    PaintWatch watch(w, &loop);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return watch.painted ? double(clock.nsecsElapsed()) / 1e6 : -1.0;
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

void report(const char *key, double value)
{
    std::printf("%s %.4f\n", key, value);
    std::fflush(stdout);
}

void report(const char *key, const QString &value)
{
    std::printf("%s %s\n", key, value.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace probe
