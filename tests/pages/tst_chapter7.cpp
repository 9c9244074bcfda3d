// Page 28, the selection statement: exercise 7.2 is judged by a click on the free surface of
// the panel that holds its fragments, never by a click on a fragment or a box, and each
// click judges the boxes as they are then; from the keyboard, Space or Enter on the panel,
// which Tab reaches after the boxes, judges as a click does. The cases every exercise
// shares are tst_exercises.

#include "frame/checkbox.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"
#include "tests/support/book.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int page = 28;

// Fragments 2, 3 and 5 are the invalid ones.
const QList<int> invalid{2, 3, 5};

enum class Then { Nothing, PanelSurface, PanelSpace, PanelEnter, Fragment };

TPanel *panel()
{
    return book::control<TPanel>(page, "Panel1");
}

// Between the two rows of fragments, where nothing lies on the panel.
void clickFreeSurface()
{
    const QPoint spot(200, 136);
    QVERIFY2(!panel()->childAt(spot), "the spot must be free panel surface");
    QTest::mouseClick(panel(), Qt::LeftButton, {}, spot);
}

void clickFragment()
{
    // Fragment 4, a label lying on the panel.
    TLabel *fragment = book::control<TLabel>(page, "Label13");
    QCOMPARE(fragment->parentWidget(), panel());
    QTest::mouseClick(fragment, Qt::LeftButton, {}, fragment->rect().center());
}

// The panel asked from the keyboard: reached by Tab from the last box, as a student does.
void panelKey(Qt::Key key)
{
    book::box(page, 3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(book::box(page, 3), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel());
    QTest::keyClick(panel(), key);
}

void press(TCheckBox *box, bool withSpace)
{
    if (!withSpace) {
        book::tick(box);
        return;
    }
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
}

} // namespace

class TestChapter7 final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void invalidFragments_data();
    void invalidFragments();
    void verdictFollowsTheBoxesAtEachPanelClick();
    void aClickOnThePanelMovesNoFocus();
    void everyBoxTicksWhereItIsDrawn();
};

void TestChapter7::init()
{
    book::start();
    book::open(page);
}

void TestChapter7::cleanup()
{
    book::stop();
}

void TestChapter7::invalidFragments_data()
{
    // Boxes clicked in turn (a box named twice is ticked and unticked), then what is clicked.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("withSpace");
    QTest::addColumn<Then>("then");
    QTest::addColumn<QString>("verdict"); // empty: no verdict written
    QTest::newRow("2, 3 and 5 with Space") << invalid << true << Then::PanelSurface << book::right;
    QTest::newRow("2, 3 and 5, all by keys, Space on the panel")
        << invalid << true << Then::PanelSpace << book::right;
    QTest::newRow("2, 3 and 5, Enter on the panel")
        << invalid << false << Then::PanelEnter << book::right;
    QTest::newRow("only 2 and 3, Space on the panel")
        << QList<int>{2, 3} << true << Then::PanelSpace << book::wrong;
    QTest::newRow("2, 3 and 5, the panel not clicked")
        << invalid << false << Then::Nothing << QString();
    QTest::newRow("2, 3 and 5, then a click on a fragment")
        << invalid << false << Then::Fragment << QString();
}

void TestChapter7::invalidFragments()
{
    QFETCH(QList<int>, clicks);
    QFETCH(bool, withSpace);
    QFETCH(Then, then);
    QFETCH(QString, verdict);
    for (int i : clicks)
        press(book::box(page, i), withSpace);
    if (then == Then::PanelSurface)
        clickFreeSurface();
    else if (then == Then::PanelSpace)
        panelKey(Qt::Key_Space);
    else if (then == Then::PanelEnter)
        panelKey(Qt::Key_Return);
    else if (then == Then::Fragment)
        clickFragment();
    QCOMPARE(book::labelText(page, "Label6"), verdict);
    QVERIFY(book::labelText(page, "Label3").isEmpty());
}

void TestChapter7::verdictFollowsTheBoxesAtEachPanelClick()
{
    for (int i : invalid)
        book::tick(book::box(page, i));
    clickFreeSurface();
    QCOMPARE(book::labelText(page, "Label6"), book::right);
    // Unticking a box writes nothing; the next click on the panel judges the boxes anew.
    book::tick(book::box(page, 5));
    QCOMPARE(book::labelText(page, "Label6"), book::right);
    clickFreeSurface();
    QCOMPARE(book::labelText(page, "Label6"), book::wrong);
    book::tick(book::box(page, 5));
    clickFreeSurface();
    QCOMPARE(book::labelText(page, "Label6"), book::right);
}

// The mouse works as before: the panel judges, and the focus stays where it was.
void TestChapter7::aClickOnThePanelMovesNoFocus()
{
    TCheckBox *first = book::box(page, 1);
    first->setFocus(Qt::TabFocusReason);
    clickFreeSurface();
    QCOMPARE(book::labelText(page, "Label6"), book::wrong);
    QCOMPARE(QApplication::focusWidget(), first);
}

// The first row's boxes lie on the panel's edge: a click where a box is drawn, hit-tested by
// the window as a student's click is, must tick the box, never reach the panel beneath.
void TestChapter7::everyBoxTicksWhereItIsDrawn()
{
    TForm *form = book::form(page);
    for (int i = 1; i <= 6; ++i) {
        TCheckBox *box = book::box(page, i);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          box->mapTo(form, QPoint(box->height() / 2, box->height() / 2)));
        QVERIFY2(box->isChecked(), qPrintable(u"CheckBox%1"_s.arg(i)));
    }
    QVERIFY(book::labelText(page, "Label6").isEmpty());
}

QTEST_MAIN(TestChapter7)
#include "tst_chapter7.moc"
