#include "frame/application.h"

#include "frame/desktop.h"
#include "frame/textstyle.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include <algorithm>

using namespace Qt::StringLiterals;

TApplication Application;

namespace {
// The program takes no arguments: Qt gets only a program name.
int fakeArgc = 1;
char fakeName[] = "zummarit";
char *fakeArgv[] = {fakeName, nullptr};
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
        desktop::choosePlatform();
        m_app = std::make_unique<QApplication>(fakeArgc, fakeArgv);
    }
    // Pages are tool windows, which never end the program; the main window's close does.
    QApplication::setQuitOnLastWindowClosed(false);
    textstyle::registerFonts();
    QIcon icon;
    QDirIterator it(u":/icon"_s, QDir::Files);
    while (it.hasNext())
        icon.addFile(it.next());
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(u"zummarit"_s);
    desktop::watchFrames([this] {
        clearFramesAbove();
    });
}

void TApplication::adopt(TForm *form)
{
    m_forms.append(form);
    if (!m_main) {
        m_main = form;
        form->makeMainWindow();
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
    for (const TForm *form : std::as_const(m_forms)) {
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
    if (shift == m_shift)
        return;
    m_shift = shift;
    for (TForm *form : std::as_const(m_forms)) {
        const QRect declared = form->declaredGeometry();
        if (declared.bottom() >= top)
            form->place(declared.translated(0, shift));
    }
}

TForm *TApplication::Form(int n) const
{
    return m_forms.at(n - 1);
}

int TApplication::Run()
{
    if (!m_main)
        return 0;
    m_main->Show();
    const int code = QApplication::exec();
    DestroyForms();
    return code;
}

void TApplication::DestroyForms()
{
    const QList<TForm *> forms = std::exchange(m_forms, {});
    m_main = nullptr;
    m_shift = 0;
    for (auto it = forms.crbegin(); it != forms.crend(); ++it)
        delete *it;
    m_app.reset();
}
