// The shell as a student meets it: the windows after start-up, the frame every page shares,
// closing windows. (Moving between pages is tests/shell/tst_navigation.cpp.)

#include "frame/application.h"
#include "frame/button.h"
#include "frame/edit.h"
#include "frame/image.h"
#include "tests/support/book.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Searches the whole widget tree of the window and gives null when no button has that name;
// frameOfEveryPage relies on the null to skip what a page does not have.
TButton *button(int n, const char *name)
{
    return book::form(n)->findChild<TButton *>(QString::fromLatin1(name));
}

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so windows closed
// or opened by one test do not carry over into the next. A slot ending in _data fills the table
// for the slot of the same name without the suffix.
class Shell final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::startShown(); }
    void cleanup() { book::stop(); }

    void startUpShowsOnlyTitleAndMenu()
    {
        QCOMPARE(book::visiblePages(), (QList<int>{1, pagelist::menuStrip}));
        QCOMPARE(Application.MainForm(), book::form(1));
    }

    // The window icon offers every size a window's icon is drawn at, each as its own file has it.
    void iconInEverySize()
    {
        const QIcon icon = QApplication::windowIcon();
        QList<int> sides;
        for (const QSize &size : icon.availableSizes()) {
            QCOMPARE(size.width(), size.height());
            sides.append(size.width());
        }
        // Sorted so that the order in which the icon lists its sizes does not matter; a missing,
        // extra or repeated size still fails the comparison.
        std::sort(sides.begin(), sides.end());
        QCOMPARE(sides, (QList<int>{16, 32, 48, 64, 128}));
        const QImage small = icon.pixmap(16, 16).toImage();
        QCOMPARE(small.size(), QSize(16, 16));
        // QImage equality also compares the pixel format, so both sides are brought to the same
        // one first. A file that cannot be loaded gives a null image, which cannot equal a 16 by
        // 16 one.
        QCOMPARE(small.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(QStringLiteral(ICON_DIR "/icon-16.png"))
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void firstActivationFocusesFirstInTabOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("first");
        QTest::newRow("page 2: Forward before Back") << 2 << u"Button2"_s;
        QTest::newRow("page 17: Forward before Back") << 17 << u"Button2"_s;
        QTest::newRow("page 19: Back first") << 19 << u"Button1"_s;
        QTest::newRow("page 4: only Forward") << 4 << u"Button2"_s;
        QTest::newRow("page 3: the first field") << 3 << u"Edit1"_s;
        QTest::newRow("page 7: buttons before the fields") << 7 << u"Button1"_s;
    }

    void firstActivationFocusesFirstInTabOrder()
    {
        QFETCH(int, page);
        QFETCH(QString, first);
        book::open(page);
        // Checked before the name is read: a failed QVERIFY leaves the test at once, so the next
        // line never dereferences null.
        QVERIFY(book::focused(page));
        QCOMPARE(book::focused(page)->objectName(), first);
    }

    void windowsInCreationOrder_data()
    {
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<QString>("caption");
        QTest::newRow("title page") << QList<int>{1} << u"Зуммарит"_s;
        QTest::newRow("menu strip") << QList<int>{pagelist::menuStrip} << u"Зуммарит"_s;
        QTest::newRow("chapter 1") << QList<int>{2, 3} << u"Структура программы"_s;
        QTest::newRow("chapter 2") << QList<int>{4, 5, 6, 7} << u"Типы данных"_s;
        QTest::newRow("chapter 3")
            << QList<int>{8, 9, 10, 11} << u"Арифметические операции и стандартные функции"_s;
        QTest::newRow("chapter 4") << QList<int>{12, 13, 14} << u"Простейшие операторы"_s;
        // Listed by number here, although page 21 is read right after 15; the order within a row
        // has no effect on this test.
        QTest::newRow("chapter 5") << QList<int>{15, 16, 17, 21} << u"Линейный алгоритм"_s;
        QTest::newRow("chapter 6") << QList<int>{18, 19, 20, 22, 23, 24} << u"Условный оператор"_s;
        QTest::newRow("chapter 7") << QList<int>{26, 27, 28, 29} << u"Оператор выбора"_s;
        QTest::newRow("chapter 8")
            << QList<int>{30, 32, 33, 34, 36, 37, 38} << u"Операторы цикла"_s;
        // Pages 31 and 35 need a row of their own because their caption ends in a blank and the
        // comparison is exact.
        QTest::newRow("chapter 8, trailing blank") << QList<int>{31, 35} << u"Операторы цикла "_s;
        QTest::newRow("chapter 9")
            << QList<int>{39, 40, 41, 42, 43, 44, 45, 46, 47} << u"Массивы"_s;
        QTest::newRow("chapter 10")
            << QList<int>{48, 49, 50, 51, 52, 53, 54, 55, 56} << u"Подпрограммы"_s;
        QTest::newRow("chapter 11")
            << QList<int>{57, 58, 59, 60, 61, 62, 63} << u"Обработка строк"_s;
        QTest::newRow("bibliography") << QList<int>{64} << u"Список литературы"_s;
    }

    void windowsInCreationOrder()
    {
        QFETCH(QList<int>, pages);
        QFETCH(QString, caption);
        QCOMPARE(Application.Forms().size(), pagelist::count);
        for (int n : pages) {
            TForm *f = book::form(n);
            // The run-time class name ties each number to its window: for n = 21 the form must be
            // a TForm21, so a form created out of turn shows up here even if its caption happens
            // to match.
            QCOMPARE(QString::fromLatin1(f->metaObject()->className()), u"TForm%1"_s.arg(n));
            QCOMPARE(f->windowTitle(), caption);
        }
    }

    void pagesShareOnePlace()
    {
        for (int n = 1; n <= pagelist::count; ++n) {
            if (n == pagelist::menuStrip)
                continue;
            TForm *f = book::form(n);
            // Pages 57 to 59 are 8 pixels wider than the others; position and height are the same
            // for all.
            const int width = (n >= 57 && n <= 59) ? 884 : 876;
            QCOMPARE(f->geometry(), QRect(20, 70, width, 620));
            // Fixed size: no resizing by the student.
            QCOMPARE(f->minimumSize(), f->maximumSize());
        }
    }

    // The banner and the buttons a page has (which page has which: tst_navigation).
    void frameOfEveryPage()
    {
        // Starts at 2, since the title page is not held to this frame, unlike in
        // pagesShareOnePlace, which starts at 1.
        for (int n = 2; n <= pagelist::count; ++n) {
            if (n == pagelist::menuStrip)
                continue;
            TForm *f = book::form(n);
            const QString where = u"page %1"_s.arg(n);
            // Stays null if no image on the page shows the banner asset, and the check after the
            // loop then fails with the page's number.
            TImage *banner = nullptr;
            for (TImage *image : f->findChildren<TImage *>())
                if (image->asset() == Asset::Banner)
                    banner = image;
            QVERIFY2(banner, qPrintable(where));
            const QRect band = banner->geometry();
            // QRect's right() and bottom() name the last pixel inside, hence the - 1. On a page
            // 876 by 620 the band must end at x = 875 and y = 619, and with a height of 44 to 48
            // its top lies between 576 and 572.
            QVERIFY2(band.left() == 0 && band.right() == f->width() - 1 &&
                         band.bottom() == f->height() - 1 && band.height() >= 44 &&
                         band.height() <= 48,
                     qPrintable(where));
            QVERIFY(banner->center());
            TButton *back = button(n, "Button1");
            TButton *forward = button(n, "Button2");
            if (forward) {
                // Counts the free pixels to the right of Forward: on a page 876 wide, a button
                // whose last column is 865 leaves 875 - 865 = 10, within 2 to 14. The 884-wide
                // pages have their own range, 20 to 24.
                const int margin = f->width() - 1 - forward->geometry().right();
                const bool wide = f->width() == 884;
                QVERIFY2(wide ? margin >= 20 && margin <= 24 : margin >= 2 && margin <= 14,
                         qPrintable(where));
                QVERIFY2(band.contains(forward->geometry()), qPrintable(where));
            }
            if (back) {
                QVERIFY2(band.contains(back->geometry()), qPrintable(where));
                QCOMPARE(back->text(), u"Вернуться назад"_s);
                if (forward) {
                    // Free pixels between the two buttons: Back ending at 700 and Forward starting
                    // at 706 give 5. The lower limit of 1 keeps them from touching or overlapping.
                    const int gap = forward->geometry().left() - back->geometry().right() - 1;
                    QVERIFY2(gap >= 1 && gap <= 11, qPrintable(where));
                }
            }
        }
    }

    // Pictures on the pages: at natural size from the box's corner, cut by the box, the
    // same decoded picture wherever it stands.
    void picturesStandUnscaledInTheirBoxes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::newRow("page 21, Heron's formula cut by its box") << 21 << u"Image4"_s;
        QTest::newRow("page 22, the quadratic equation") << 22 << u"Image2"_s;
        QTest::newRow("page 52, the same in a smaller box") << 52 << u"Image2"_s;
        QTest::newRow("page 4, the integer types") << 4 << u"Image2"_s;
        QTest::newRow("page 32, the counter loop") << 32 << u"Image2"_s;
    }

    void picturesStandUnscaledInTheirBoxes()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        auto *image = book::form(page)->findChild<TImage *>(box);
        QVERIFY(image);
        // A centred picture would not start at the box's corner, and the comparison from (0, 0)
        // below would be meaningless.
        QVERIFY(!image->center());
        const QImage &whole = picture(image->asset());
        QVERIFY(!whole.isNull());
        // Renders the widget as it is painted. The format has to match that of the decoded
        // picture, which is compared without conversion.
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Takes the smaller width and the smaller height separately: a 300 by 40 picture in a 200
        // by 50 box is compared over 200 by 40, so both a cut picture and one smaller than its box
        // work.
        const QSize visible = image->size().boundedTo(whole.size());
        QCOMPARE(shown.copy(QRect(QPoint(0, 0), visible)),
                 whole.copy(QRect(QPoint(0, 0), visible)));
    }

    // A right click in an answer field opens Qt's own menu of editing commands, in Russian.
    void answerFieldMenuInRussian()
    {
        book::open(3);
        TEdit *field = book::field(3, 1);
        book::typeInto(field, u"program"_s);
        // What the window system sends for a right click (QTest's click does not go there).
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                field->mapToGlobal(QPoint(5, 5)));
        // Delivered synchronously, so the event can live on the stack.
        QApplication::sendEvent(field, &click);
        QMenu *menu = nullptr;
        // The assignment is repeated on each try until a popup is up; the cast gives null while
        // there is none or it is not a menu.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        // Each command without its shortcut, which is the platform's.
        QStringList texts;
        // The shortcut follows a tab in the action's text, so the part before the first tab is the
        // command alone, its & mnemonic included. Separators carry no command and are left out.
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);
        // Closed before the comparison, because a failing QCOMPARE returns at once and would leave
        // the popup open. The texts are already copied, so nothing reads the menu afterwards.
        menu->close();
        QCOMPARE(texts,
                 (QStringList{u"&Отменить действие"_s, u"&Повторить действие"_s, u"&Вырезать"_s,
                              u"&Копировать"_s, u"В&ставить"_s, u"Удалить"_s, u"Выделить всё"_s}));
    }

    void closingAPageOnlyHidesIt()
    {
        book::open(3);
        // close() returns true when the window accepts it. The form object must survive, as the
        // same page is opened again below.
        QVERIFY(book::form(3)->close());
        QVERIFY(!book::form(3)->isVisible());
        QVERIFY(book::form(1)->isVisible());
        book::open(3);
        QVERIFY(book::form(3)->isVisible());
    }

    void closedMenuComesBackWithTheTitlePage()
    {
        QVERIFY(book::form(pagelist::menuStrip)->close());
        QVERIFY(!book::form(pagelist::menuStrip)->isVisible());
        book::open(2);
        book::form(1)->Show();
        // Polled, since the strip may appear only after pending events have run.
        QTRY_VERIFY(book::form(pagelist::menuStrip)->isVisible());
    }

    void backFromAnotherProgram_data()
    {
        // Both rows expect the same windows at the end; the closed one shows that activating the
        // title page also brings back a strip that was hidden.
        QTest::addColumn<bool>("stripClosed");
        QTest::newRow("menu strip open") << false;
        QTest::newRow("menu strip closed") << true;
    }

    // Alt+Tab or a click in the task bar: the window manager activates the title page, the
    // other windows' parent. Its handler brings the menu strip, and the page being read is
    // the active window again.
    void backFromAnotherProgram()
    {
        QFETCH(bool, stripClosed);
        if (stripClosed)
            QVERIFY(book::form(pagelist::menuStrip)->close());
        book::open(5);
        // The spy is in place before the request, and wait() counts only signals that arrive while
        // it runs: the activation comes later, through the event loop.
        QSignalSpy titleActivated(book::form(1), &TForm::activated);
        book::form(1)->activateWindow();
        // Without this wait the next check could pass too early, with page 5 still active from
        // before the title page was asked to come forward.
        QVERIFY(titleActivated.wait());
        QVERIFY(book::waitActive(book::form(5)));
        QVERIFY(book::form(pagelist::menuStrip)->isVisible());
        QCOMPARE(book::visiblePages(), (QList<int>{1, 5, pagelist::menuStrip}));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(Shell)
#include "tst_shell.moc"
