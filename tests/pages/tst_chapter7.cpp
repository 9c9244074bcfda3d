// Chapter 7, the selection statement: the exercises of page 28, driven with real keys and
// clicks. The fragments of exercise 7.2 are judged by a click on the panel that holds them,
// or by Space or Enter on the panel, which Tab reaches after the boxes.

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

    void tabOrder();

    void selectorType_data();
    void selectorType();

    void invalidFragments_data();
    void invalidFragments();
    void verdictFollowsTheBoxesAtEachPanelClick();
    void aClickOnThePanelMovesNoFocus();

    void verdictsSurviveLeavingThePage();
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

void TestChapter7::tabOrder()
{
    // Inside the panel after CheckBox1, then back to the first row, then the panel itself.
    const QStringList tabStops{u"Button1"_s,   u"Button2"_s,   u"RadioGroup1"_s, u"CheckBox1"_s,
                               u"CheckBox4"_s, u"CheckBox5"_s, u"CheckBox6"_s,   u"CheckBox2"_s,
                               u"CheckBox3"_s, u"Panel1"_s};
    QCOMPARE(book::focusName(book::focused(page)), tabStops.first());
    QCOMPARE(book::walkTabOrder(page, tabStops.first()), tabStops + QStringList{tabStops.first()});
}

void TestChapter7::selectorType_data()
{
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("real") << QList<int>{3} << book::right;
    QTest::newRow("char") << QList<int>{0} << book::wrong;
    QTest::newRow("byte") << QList<int>{1} << book::wrong;
    QTest::newRow("boolean") << QList<int>{2} << book::wrong;
    QTest::newRow("real, then boolean") << QList<int>{3, 2} << book::wrong;
}

void TestChapter7::selectorType()
{
    QFETCH(QList<int>, items);
    QFETCH(QString, verdict);
    for (int item : items)
        book::choose(book::group(page, 1), item);
    QCOMPARE(book::labelText(page, "Label3"), verdict);
    QVERIFY(book::labelText(page, "Label6").isEmpty());
}

void TestChapter7::invalidFragments_data()
{
    // Boxes clicked in turn (a box named twice is ticked and unticked), then what is clicked.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("withSpace");
    QTest::addColumn<Then>("then");
    QTest::addColumn<QString>("verdict"); // empty: no verdict written
    QTest::newRow("2, 3 and 5") << invalid << false << Then::PanelSurface << book::right;
    QTest::newRow("2, 3 and 5 with Space") << invalid << true << Then::PanelSurface << book::right;
    QTest::newRow("2, 3 and 5, all by keys, Space on the panel")
        << invalid << true << Then::PanelSpace << book::right;
    QTest::newRow("2, 3 and 5, Enter on the panel")
        << invalid << false << Then::PanelEnter << book::right;
    QTest::newRow("only 2 and 3, Space on the panel")
        << QList<int>{2, 3} << true << Then::PanelSpace << book::wrong;
    QTest::newRow("panel before any box")
        << QList<int>{} << false << Then::PanelSurface << book::wrong;
    QTest::newRow("1 ticked and unticked again, with 2, 3 and 5")
        << QList<int>{1, 2, 1, 3, 5} << false << Then::PanelSurface << book::right;
    QTest::newRow("2 clicked twice, with 3 and 5")
        << QList<int>{2, 2, 3, 5} << false << Then::PanelSurface << book::wrong;
    QTest::newRow("only 2 and 3") << QList<int>{2, 3} << false << Then::PanelSurface << book::wrong;
    QTest::newRow("the valid ranges of 1 too")
        << QList<int>{1, 2, 3, 5} << false << Then::PanelSurface << book::wrong;
    QTest::newRow("the valid letters of 4 too")
        << QList<int>{2, 3, 4, 5} << false << Then::PanelSurface << book::wrong;
    QTest::newRow("6 without else taken as invalid")
        << QList<int>{2, 3, 5, 6} << false << Then::PanelSurface << book::wrong;
    QTest::newRow("every box") << QList<int>{1, 2, 3, 4, 5, 6} << false << Then::PanelSurface
                               << book::wrong;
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

void TestChapter7::verdictsSurviveLeavingThePage()
{
    book::choose(book::group(page, 1), 3);
    for (int i : invalid)
        book::tick(book::box(page, i));
    clickFreeSurface();
    book::navigate(page, "Button2", 29);
    book::navigate(29, "Button1", page);
    book::navigate(page, "Button1", 27);
    book::navigate(27, "Button2", page);
    QCOMPARE(book::verdicts(page, {u"Label3"_s, u"Label6"_s}),
             (QStringList{book::right, book::right}));
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(book::box(page, i)->isChecked(), invalid.contains(i));
    // The flags were kept too: the panel still judges the boxes right.
    clickFreeSurface();
    QCOMPARE(book::labelText(page, "Label6"), book::right);
}

QTEST_MAIN(TestChapter7)
#include "tst_chapter7.moc"
