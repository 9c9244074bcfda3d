// The toolkit's floor: a Qt program with none of the book's code that creates the same
// widgets with the same texts and fonts in 64 hidden windows, then shows the first. The
// embedded faces are registered as the book registers them; no picture is drawn.

#include "bench/floor.h"

#include <QApplication>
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

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    textstyle::registerFonts();
    const QList<QWidget *> windows = floorwindows::build();
    QWidget *first = windows.first();
    first->show();
    first->raise();
    first->activateWindow();
    return QApplication::exec();
}
