// Renders windows of the book to PNG files, for looking at pages and for the README:
//   grab-pages OUTDIR [N ...]     (every window when no numbers are given)
// Runs on any Qt platform; with QT_QPA_PLATFORM=offscreen it needs no display.

#include "app/registry.h"
#include "frame/application.h"
#include "pages/pagelist.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    Application.Initialize();
    CreateForms();
    const QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: grab-pages OUTDIR [N ...]\n";
        return 2;
    }
    const QDir out(args.first());
    QDir().mkpath(out.path());
    QList<int> pages;
    for (const QString &a : args.mid(1))
        pages.append(a.toInt());
    if (pages.isEmpty())
        for (int n = 1; n <= pagelist::count; ++n)
            pages.append(n);
    for (int n : pages) {
        if (n < 1 || n > Application.Forms().size())
            continue;
        TForm *form = Application.Forms().at(n - 1);
        form->show();
        QApplication::processEvents();
        form->grab().save(
            out.filePath(QStringLiteral("page%1.png").arg(n, 2, 10, QLatin1Char('0'))));
        form->hide();
    }
    Application.DestroyForms();
    return 0;
}
