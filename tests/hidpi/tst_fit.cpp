// The book on small screens, faked by the offscreen platform (one screen for each process,
// QT_QPA_PLATFORM=offscreen:configfile=screens/NAME.json): where the screen's own scale
// factor would put a window's frame outside the available area, start-up lowers the book's
// factor, all windows alike, down to 1; elsewhere it keeps it. FIT_SCREEN_SCALE is the
// screen's own factor, FIT_LOWERED says whether the book must lower it, FIT_TOO_SMALL that
// the screen is too small for the book even at 1.

#include "app/registry.h"
#include "frame/application.h"
#include "pages/pagelist.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

using namespace Qt::StringLiterals;

class FitScreen final : public QObject
{
    Q_OBJECT

private slots:
    // The areas the start-up fits to the screen are the ones the windows declare.
    void layoutAsDeclared()
    {
        QRect pages;
        for (int n = 1; n <= pagelist::count; ++n)
            if (n != pagelist::menuStrip)
                pages |= Application.Form(n)->declaredGeometry();
        QCOMPARE(pages, TApplication::pagesArea);
        QCOMPARE(Application.Form(pagelist::menuStrip)->declaredGeometry(),
                 TApplication::stripArea);
    }

    void scaleLoweredOnlyWhereNeeded()
    {
        const qreal own = qEnvironmentVariable("FIT_SCREEN_SCALE").toDouble();
        QVERIFY2(own > 0, "FIT_SCREEN_SCALE is not set");
        const qreal book = QGuiApplication::primaryScreen()->devicePixelRatio();
        if (qEnvironmentVariableIntValue("FIT_LOWERED"))
            QVERIFY2(book < own, qPrintable(u"the book kept the factor %1"_s.arg(book)));
        else
            QCOMPARE(book, own);
    }

    // Every window, shown, stands with its frame inside the available area, at its declared
    // place in the book's own pixels.
    void everyFrameOnTheScreen()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        for (int n = 1; n <= pagelist::count; ++n) {
            TForm *form = Application.Form(n);
            form->Show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            QCOMPARE(form->geometry(), form->declaredGeometry());
            if (qEnvironmentVariableIntValue("FIT_TOO_SMALL") && n != pagelist::menuStrip)
                QEXPECT_FAIL("", "Qt 6.4 cuts widgets off below a scale factor of 1", Abort);
            QVERIFY2(available.contains(form->frameGeometry()),
                     qPrintable(u"window %1: its frame (%2, %3, %4 x %5) leaves the available "
                                u"area (%6 x %7) at the factor %8"_s.arg(n)
                                    .arg(form->frameGeometry().x())
                                    .arg(form->frameGeometry().y())
                                    .arg(form->frameGeometry().width())
                                    .arg(form->frameGeometry().height())
                                    .arg(available.width())
                                    .arg(available.height())
                                    .arg(form->devicePixelRatioF())));
            if (n != 1 && n != pagelist::menuStrip)
                form->Hide();
        }
    }
};

int main()
{
    // As the program starts: the application object makes Qt's, fitted to the screen.
    Application.Initialize();
    CreateForms();
    FitScreen test;
    const int failed = QTest::qExec(&test);
    Application.DestroyForms();
    return failed;
}

#include "tst_fit.moc"
