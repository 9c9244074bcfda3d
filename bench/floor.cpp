// The toolkit's floor: a Qt program with none of the book's code that creates the same
// widgets with the same texts and fonts in 64 hidden windows and shows the first. The
// embedded faces are registered as the book registers them; no picture is drawn.

#include "bench/floor.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace floorwindows {

void whitePage(QWidget *window)
{
    QPalette p = window->palette();
    p.setColor(QPalette::Window, Qt::white);
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

void styleFont(QWidget *w, TextStyle style)
{
    w->setFont(textstyle::font(style)); // one font per style, shared
}

void styleColour(QWidget *w, TextStyle style, bool navy, QPalette::ColorRole role)
{
    const QColor c = textstyle::colour(style, navy);
    if (c == textstyle::black)
        return;
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

} // namespace floorwindows

namespace {

// Tells when a window has had its first paint.
class PaintNotice final : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// All windows made, then the first shown, as a plain program does; or, with --title-first, the
// first shown and the rest made while and after it paints, in the book's order.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    textstyle::registerFonts();
    const bool titleFirst = QApplication::arguments().contains(QStringLiteral("--title-first"));
    QWidget *first = floorwindows::make(1);
    int n = 2;
    if (!titleFirst)
        while (floorwindows::make(n))
            ++n;
    PaintNotice notice;
    first->installEventFilter(&notice);
    first->show();
    first->raise();
    first->activateWindow();
    // The window system's events but input taken between one window and the next until the
    // first has painted, as the book does.
    for (bool more = titleFirst; more; ++n) {
        if (!notice.painted)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        more = floorwindows::make(n) != nullptr;
    }
    first->removeEventFilter(&notice);
    return QApplication::exec();
}
