#include "frame/application.h"

#include "frame/accessibility.h"
#include "frame/desktop.h"
#include "frame/image.h"
#include "frame/style.h"
#include "frame/textstyle.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QSignalBlocker>
#include <QTranslator>

#include <cmath>

#include <cstdio>
#include <cstdlib>

#include <algorithm>

using namespace Qt::StringLiterals;

TApplication Application;

namespace {
// The program takes no arguments: Qt gets only a program name.
int fakeArgc = 1;
char fakeName[] = "zummarit";
char *fakeArgv[] = {fakeName, nullptr};

// Without a display Qt aborts with advice to reinstall the program; say what is missing.
void exitWithoutDisplay()
{
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("no display: run it in a desktop session, or set QT_QPA_PLATFORM=offscreen "
                   "to render without one\n",
                   stderr);
        std::exit(1);
    }
#endif
}

// Qt's own texts, such as an answer field's context menu, in Russian: Qt's translation,
// embedded. Once into each application object, which owns it.
void installQtTexts()
{
    const auto name = u"qt-texts"_s;
    if (qApp->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *translator = new QTranslator(qApp);
    translator->setObjectName(name);
    if (translator->load(u":/translations/qtbase_ru.qm"_s))
        QCoreApplication::installTranslator(translator);
}

// Notes that a window has painted.
class NoticePaint final : public QObject
{
public:
    NoticePaint(QWidget *window, bool *painted) : m_window(window), m_painted(painted)
    {
        window->installEventFilter(this);
    }
    ~NoticePaint() override { m_window->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            *m_painted = true;
        return false;
    }

private:
    QWidget *m_window;
    bool *m_painted;
};

} // namespace

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    // Reached with windows left only when the process ends without Run returning: a test
    // that owns its QApplication, or exit() from inside the event loop (the display went
    // away). Tearing widgets down mid-event would crash; the system reclaims them.
    (void)m_app.release();
}

void TApplication::Initialize()
{
    if (!QCoreApplication::instance()) {
        exitWithoutDisplay();
        desktop::choosePlatform();
        m_app = std::make_unique<QApplication>(fakeArgc, fakeArgv);
        const QScreen *screen = QGuiApplication::primaryScreen();
        const qreal scale = screen ? screen->devicePixelRatio() : 1;
        const qreal fitting = screen ? fittingScale(screen) : scale;
        if (fitting < scale && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
            // Qt takes its scale factor when its application object is made: a second one,
            // before anything of the book exists, takes the lower one.
            m_app.reset();
            qputenv("QT_SCALE_FACTOR", QByteArray::number(fitting / scale, 'f', 4));
            m_app = std::make_unique<QApplication>(fakeArgc, fakeArgv);
        }
    }
    installQtTexts();
    // Pages are tool windows, which never end the program; the main window's close does.
    QApplication::setQuitOnLastWindowClosed(false);
    accessibility::install();
    textstyle::registerFonts();
    // Once per application object, which owns it.
    if (!qobject_cast<FrameStyle *>(QApplication::style())) {
        QApplication::setStyle(new FrameStyle);
        // The style's own colours, not the desktop's: a focused field's outline, a chosen
        // item, are the same on every system (Windows' highlight is too light on white).
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128})
        icon.addFile(u":/icon/icon-%1.png"_s.arg(side), QSize(side, side));
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(u"zummarit"_s);
    desktop::watchFrames([this] {
        clearFramesAbove();
    });
}

qreal TApplication::fittingScale(const QScreen *screen)
{
    const qreal scale = screen->devicePixelRatio();
    // In the screen's device pixels, which the system's frames are drawn in.
    const QRectF area(screen->availableGeometry());
    const QRectF available(area.topLeft() * scale, area.size() * scale);
    // The frames at most, at the system's own scale: title bars measure 20 to 41 px under
    // the window managers tried, and Windows draws its captions within that.
    const qreal titleBar = 40 * scale;
    const qreal border = 4 * scale;
    const auto fits = [&](qreal f) {
        // A window manager keeps a title bar on the screen, and the pages move down below
        // the strip's frame (see clearFramesAbove).
        const qreal stripTop = std::max(stripArea.top() * f, available.top() + titleBar);
        const qreal stripBottom = stripTop + stripArea.height() * f + border;
        const qreal pagesTop = std::max(pagesArea.top() * f, stripBottom + titleBar);
        const qreal bottom = pagesTop + pagesArea.height() * f + border;
        const qreal left = std::min(stripArea.left(), pagesArea.left()) * f - border;
        const qreal right = std::max(stripArea.right() + 1, pagesArea.right() + 1) * f + border;
        return bottom <= available.bottom() && left >= available.left() &&
               right <= available.right();
    };
    // Qt 6.4 cuts child widgets off below a factor of 1 (a bare QLabel at 0.99 loses its
    // right and bottom edge, at 0.9 whole controls): the book goes no lower than that.
    const qreal lowest = std::min(scale, 1.0);
    if (fits(scale))
        return scale;
    // In hundredths, down from the screen's own.
    for (int hundredths = int(std::floor(scale * 100)); hundredths > lowest * 100; --hundredths)
        if (fits(hundredths / 100.0))
            return hundredths / 100.0;
    return lowest;
}

void TApplication::adopt(TForm *form)
{
    m_stack.add(form);
    if (!m_main) {
        m_main = form;
        form->makeMainWindow();
        // The main window is shown first: its pictures are decoded while the other windows
        // are built, in the copies for the screen it is shown on.
        QList<Asset> pictures;
        for (const TImage *image : form->findChildren<TImage *>())
            pictures.append(image->asset());
        decodeAhead(pictures, form->devicePixelRatioF());
    } else {
        form->belongTo(m_main);
    }
}

void TApplication::clearFramesAbove()
{
    if (!m_main)
        return;
    const int top = m_main->declaredGeometry().top();
    // The tallest title bar of the windows on the screen: pages share the frame of the
    // other tool windows, and the main window has its own.
    QList<std::pair<const TForm *, QMargins>> framed;
    int titleBar = 0;
    for (const TForm *form : Forms()) {
        if (!form->isVisible())
            continue;
        const QMargins frame = desktop::frameExtents(form);
        titleBar = std::max(titleBar, frame.top());
        framed.append({form, frame});
    }
    int shift = 0;
    for (const auto &[form, frame] : std::as_const(framed)) {
        const QRect declared = form->declaredGeometry();
        if (declared.bottom() >= top || frame.isNull())
            continue;
        // Where the window manager put it: lower than declared only as far as it takes to
        // bring its title bar onto the screen (further down the student moved it), and
        // perhaps higher than asked (some make a window at least as high as its title bar).
        const QRect placed = form->geometry();
        const int placedTop =
            std::clamp(placed.top(), declared.top(), std::max(declared.top(), frame.top()));
        const int frameBottom = placedTop + placed.height() + frame.bottom();
        shift = std::max(shift, frameBottom + titleBar - top);
    }
    if (shift == m_shift) {
        keepInFrontOfPages();
        return;
    }
    m_shift = shift;
    for (TForm *form : Forms()) {
        const QRect declared = form->declaredGeometry();
        if (declared.bottom() >= top)
            form->place(declared.translated(0, shift));
    }
}

void TApplication::keepInFrontOfPages()
{
    const int top = m_main->declaredGeometry().top();
    for (TForm *above : Forms()) {
        if (!above->isVisible() || above->declaredGeometry().bottom() >= top)
            continue;
        // The page highest above it, if any is.
        const TForm *highest = above;
        for (const TForm *page : Forms())
            if (page->isVisible() && page->declaredGeometry().bottom() >= top &&
                desktop::stackedAbove(page, highest))
                highest = page;
        if (highest != above)
            desktop::raiseAbove(above, highest);
    }
}

TForm *TApplication::Form(int n) const
{
    return Forms().at(n - 1);
}

int TApplication::Run(const std::function<bool()> &createNext)
{
    if (!m_main)
        return 0;
    if (createNext) {
        // Its activation handler may show another window: it runs once they all exist.
        const QSignalBlocker held(m_main);
#ifdef Q_OS_WASM
        // A browser's page paints only once the program's start-up has returned.
        while (createNext()) {
        }
        m_stack.show(m_main);
#else
        bool painted = false;
        const NoticePaint notice(m_main, &painted);
        m_stack.show(m_main);
        // Until the window system has shown the main window, the events it sends (but input)
        // are taken between one window made and the next: the main window paints as soon as
        // it can. Then the rest are made, unheard by a screen reader that may be listening by
        // now: it meets their objects when they are shown.
        bool more = true;
        while (more) {
            if (!painted)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            more = accessibility::unheard(createNext);
        }
#endif
    } else {
        m_stack.show(m_main);
    }
    // The activation held back, given to the stack now.
    if (createNext && m_main->isActiveWindow())
        emit m_main->windowActivated();
    const int code = QApplication::exec();
    DestroyForms();
    return code;
}

void TApplication::DestroyForms()
{
    const QList<TForm *> forms = m_stack.takeAll();
    m_main = nullptr;
    m_shift = 0;
    for (auto it = forms.crbegin(); it != forms.crend(); ++it)
        delete *it;
    m_app.reset();
}
