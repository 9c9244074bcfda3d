// Ending the program: closing the title page, by its close button or by "Выход", ends the
// event loop at once, whatever pages are open.

#include "tests/support/book.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Runs the application's event loop, as Run does, with `act` as the first event. Returns
// the loop's exit code; a loop that does not end gives up after a while with -1.
int runLoopWith(const std::function<void()> &act)
{
    QTimer::singleShot(0, act);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        QCoreApplication::exit(-1);
    });
    watchdog.start(10000);
    return QCoreApplication::exec();
}

} // namespace

class Quit final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::startShown(); }
    void cleanup() { book::stop(); }

    void closingAPageDoesNotEndTheProgram()
    {
        book::open(2);
        const int code = runLoopWith([] {
            book::form(2)->close();
            // Still running: end the loop ourselves with a code of our own.
            QTimer::singleShot(50, [] {
                QCoreApplication::exit(7);
            });
        });
        QCOMPARE(code, 7);
        QVERIFY(book::form(1)->isVisible());
    }

    void closingTheTitlePageEndsTheProgram()
    {
        book::open(4);
        book::open(7);
        const int code = runLoopWith([] {
            book::form(1)->close();
        });
        QCOMPARE(code, 0);
    }

    void exitEntryEndsTheProgram()
    {
        book::open(3);
        auto *bar = book::form(pagelist::menuStrip)->findChild<QMenuBar *>(u"MainMenu1"_s);
        QVERIFY(bar);
        QAction *exit = bar->actions().value(1);
        QVERIFY(exit && exit->text() == u"Выход"_s && !exit->menu());
        const int code = runLoopWith([exit] {
            exit->trigger();
        });
        QCOMPARE(code, 0);
        QVERIFY(!book::form(1)->isVisible());
        QVERIFY(!book::form(pagelist::menuStrip)->isVisible());
    }
};

QTEST_MAIN(Quit)
#include "tst_quit.moc"
