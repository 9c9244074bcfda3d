// Chapter 3, arithmetic operations and standard functions: the exercises of pages 10 and 11,
// driven with real keys and clicks.

#include "frame/edit.h"
#include "frame/radiogroup.h"
#include "tests/support/book.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using book::field;
using book::navigate;
using book::right;
using book::wrong;

TRadioGroup *group(int i)
{
    return book::group(10, i);
}

// Fills the fields first, first + 1, … in tab order, leaving each with Tab.
void fillFrom(int page, int first, const QStringList &texts)
{
    book::fillFields(page, first, texts);
}

const QStringList rightPriorities{u"3"_s, u"2"_s, u"1"_s, u"4"_s};
const QStringList rightValues{u"3"_s, u"6"_s, u"25"_s, u"4"_s, u"4.56"_s, u"0"_s};
const QStringList rightTruths{u"0"_s, u"0"_s, u"1"_s, u"1"_s, u"1"_s, u"0"_s};

} // namespace

class TestChapter3 final : public QObject
{
    Q_OBJECT

private slots:
    // Page 10, which every case starts on.
    void init();
    void cleanup() { book::stop(); }

    void firstControl();
    void closingFieldLeftFirst();
    void oneChoiceRefreshesBothVerdicts();
    void tabOrder10();

    void priorities_data();
    void priorities();

    void choices_data();
    void choices();

    void leavingForTheNextPageChecksTheFieldAndKeepsVerdicts();

    // Page 11.
    void firstGroupLeavesTheSecondAlone();
    void secondGroupCountsOnlyItsOwnFlags();
    void tabOrder11();

    void expressions_data();
    void expressions();

    void correctedFieldCountsOnlyWhenItsGroupCloses();
    void verdictsSurviveLeavingPage11();
};

void TestChapter3::init()
{
    book::start();
    book::open(10);
}

void TestChapter3::firstControl()
{
    QCOMPARE(book::focusName(book::focused(10)), u"Button1"_s);
}

void TestChapter3::closingFieldLeftFirst()
{
    // The right texts stand in Edit1 to Edit3, but none of them has been left.
    for (int i = 1; i <= 3; ++i)
        field(10, i)->setText(rightPriorities.at(i - 1));
    book::fill(field(10, 4), u"4"_s);
    QCOMPARE(book::labelText(10, "Label5"), wrong);
    // Leaving them now counts; the verdict follows only when Edit4 is left again.
    fillFrom(10, 1, rightPriorities.mid(0, 3));
    QCOMPARE(book::labelText(10, "Label5"), wrong);
    book::fill(field(10, 4), u"4"_s);
    QCOMPARE(book::labelText(10, "Label5"), right);
}

void TestChapter3::oneChoiceRefreshesBothVerdicts()
{
    book::choose(group(1), 2);
    QCOMPARE(book::labelText(10, "Label6"), right);
    QCOMPARE(book::labelText(10, "Label13"), wrong);
    book::choose(group(2), 3);
    QCOMPARE(book::labelText(10, "Label6"), right);
    QCOMPARE(book::labelText(10, "Label13"), right);
}

void TestChapter3::tabOrder10()
{
    const QStringList stops{u"Button1"_s, u"Button2"_s, u"Edit1"_s,       u"Edit2"_s,
                            u"Edit3"_s,   u"Edit4"_s,   u"RadioGroup1"_s, u"RadioGroup2"_s};
    QCOMPARE(book::walkTabOrder(10, stops.first()), stops + QStringList{stops.first()});
}

void TestChapter3::priorities_data()
{
    // Every row fills Edit1 to Edit4 in tab order, then may retype one non-closing field and leave
    // it, and may leave the closing field once more.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("retyped");
    QTest::addColumn<QString>("retypedText");
    QTest::addColumn<bool>("closeAgain");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("levels as taught") << rightPriorities << 0 << QString() << false << right;
    QTest::newRow("levels numbered top to bottom")
        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s} << 0 << QString() << false << wrong;
    QTest::newRow("trailing blank")
        << QStringList{u"3 "_s, u"2"_s, u"1"_s, u"4"_s} << 0 << QString() << false << wrong;
    QTest::newRow("leading zero") << QStringList{u"3"_s, u"2"_s, u"01"_s, u"4"_s} << 0 << QString()
                                  << false << wrong;
    QTest::newRow("tabbed through empty") << QStringList(4) << 0 << QString() << false << wrong;
    QTest::newRow("corrected field waits for the closing field")
        << rightPriorities << 2 << u"3"_s << false << right;
    QTest::newRow("corrected field counts once the group closes")
        << rightPriorities << 2 << u"3"_s << true << wrong;
    QTest::newRow("wrong field put right counts once the group closes")
        << QStringList{u"1"_s, u"2"_s, u"1"_s, u"4"_s} << 1 << u"3"_s << true << right;
}

void TestChapter3::priorities()
{
    QFETCH(QStringList, texts);
    QFETCH(int, retyped);
    QFETCH(QString, retypedText);
    QFETCH(bool, closeAgain);
    QFETCH(QString, verdict);
    book::answerGroup(10, 1, texts, retyped, retypedText, closeAgain);
    QCOMPARE(book::labelText(10, "Label5"), verdict);
}

void TestChapter3::choices_data()
{
    // Each row picks an item in RadioGroup2, then in RadioGroup1 with the mouse, then may
    // move the choice of RadioGroup1 with the Down arrow.
    QTest::addColumn<int>("item1");
    QTest::addColumn<int>("item2");
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("verdict1");
    QTest::addColumn<QString>("verdict2");
    QTest::newRow("mod, true") << 2 << 3 << 0 << right << right;
    QTest::newRow("multiplication, false") << 0 << 0 << 0 << wrong << wrong;
    QTest::newRow("addition, 8") << 1 << 1 << 0 << wrong << wrong;
    QTest::newRow("division, 9") << 3 << 2 << 0 << wrong << wrong;
    QTest::newRow("mod, false") << 2 << 0 << 0 << right << wrong;
    QTest::newRow("arrow key from mod to division") << 2 << 3 << 1 << wrong << right;
    QTest::newRow("arrow key from addition to mod") << 1 << 3 << 1 << right << right;
}

void TestChapter3::choices()
{
    QFETCH(int, item1);
    QFETCH(int, item2);
    QFETCH(int, down);
    QFETCH(QString, verdict1);
    QFETCH(QString, verdict2);
    book::choose(group(2), item2);
    book::choose(group(1), item1);
    for (int i = 0; i < down; ++i)
        QTest::keyClick(book::focused(10), Qt::Key_Down);
    if (down > 0)
        QCOMPARE(group(1)->itemIndex(), item1 + down);
    QCOMPARE(book::labelText(10, "Label6"), verdict1);
    QCOMPARE(book::labelText(10, "Label13"), verdict2);
}

void TestChapter3::leavingForTheNextPageChecksTheFieldAndKeepsVerdicts()
{
    fillFrom(10, 1, {u"3"_s, u"2"_s, u"1"_s, u"5"_s});
    QCOMPARE(book::labelText(10, "Label5"), wrong);
    book::choose(group(1), 2);
    book::choose(group(2), 0);
    // The closing field is put right but not left: the click on Forward leaves it.
    book::typeInto(field(10, 4), u"4"_s);
    navigate(10, "Button2", 11);
    navigate(11, "Button1", 10);
    QCOMPARE(book::labelText(10, "Label5"), right);
    QCOMPARE(book::labelText(10, "Label6"), right);
    QCOMPARE(book::labelText(10, "Label13"), wrong);
    QCOMPARE(field(10, 4)->text(), u"4"_s);
    QCOMPARE(group(2)->itemIndex(), 0);
}

void TestChapter3::firstGroupLeavesTheSecondAlone()
{
    book::open(11);
    fillFrom(11, 1, rightValues);
    QCOMPARE(book::labelText(11, "Label4"), right);
    QCOMPARE(book::labelText(11, "Label6"), QString());
}

void TestChapter3::secondGroupCountsOnlyItsOwnFlags()
{
    // With exercise 3.4 all right (six flags of 1), only Edit7 and Edit8 are answered and
    // left; Edit9 to Edit11 hold the right texts but were never left.
    book::open(11);
    fillFrom(11, 1, rightValues);
    fillFrom(11, 7, rightTruths.mid(0, 2));
    for (int i = 9; i <= 11; ++i)
        field(11, i)->setText(rightTruths.at(i - 7));
    book::fill(field(11, 12), u"0"_s);
    QCOMPARE(book::labelText(11, "Label6"), wrong);
    QCOMPARE(book::labelText(11, "Label4"), right);
}

void TestChapter3::tabOrder11()
{
    QStringList stops{u"Button1"_s, u"Button2"_s};
    for (int i = 1; i <= 12; ++i)
        stops << QStringLiteral("Edit%1").arg(i);
    book::open(11);
    QCOMPARE(book::walkTabOrder(11, stops.first()), stops + QStringList{stops.first()});
}

void TestChapter3::expressions_data()
{
    // Every row fills all twelve fields in tab order: both groups close, every flag is new.
    QTest::addColumn<QStringList>("texts34");
    QTest::addColumn<QStringList>("texts35");
    QTest::addColumn<QString>("verdict34");
    QTest::addColumn<QString>("verdict35");
    auto with = [](QStringList texts, int i, const QString &text) {
        texts[i - 1] = text;
        return texts;
    };
    QTest::newRow("all right") << rightValues << rightTruths << right << right;
    QTest::newRow("3.4 wrong, 3.5 right")
        << with(rightValues, 1, u"2.75"_s) << rightTruths << wrong << right;
    QTest::newRow("3.4 right, 3.5 wrong")
        << rightValues << with(rightTruths, 2, u"1"_s) << right << wrong;
    QTest::newRow("decimal comma")
        << with(rightValues, 5, u"4,56"_s) << rightTruths << wrong << right;
    QTest::newRow("trailing zero")
        << with(rightValues, 5, u"4.560"_s) << rightTruths << wrong << right;
    // 10/2*5 and sqrt(16)-sqr(2) are reals: their exact forms count, other spellings do not.
    QTest::newRow("real 25.0") << with(rightValues, 3, u"25.0"_s) << rightTruths << right << right;
    QTest::newRow("real 0.0") << with(rightValues, 6, u"0.0"_s) << rightTruths << right << right;
    QTest::newRow("25,0 with a comma")
        << with(rightValues, 3, u"25,0"_s) << rightTruths << wrong << right;
    QTest::newRow("25.00") << with(rightValues, 3, u"25.00"_s) << rightTruths << wrong << right;
    QTest::newRow("0.00") << with(rightValues, 6, u"0.00"_s) << rightTruths << wrong << right;
    QTest::newRow("4.0 for trunc(4.79)")
        << with(rightValues, 4, u"4.0"_s) << rightTruths << wrong << right;
    QTest::newRow("0.0 for a false comparison")
        << rightValues << with(rightTruths, 6, u"0.0"_s) << right << wrong;
    QTest::newRow("round(3.74) taken as 3")
        << with(rightValues, 5, u"3.56"_s) << rightTruths << wrong << right;
    QTest::newRow("or taken before and")
        << rightValues << with(rightTruths, 6, u"1"_s) << right << wrong;
    QTest::newRow("words instead of 1 and 0")
        << rightValues
        << QStringList{u"false"_s, u"false"_s, u"true"_s, u"true"_s, u"true"_s, u"false"_s} << right
        << wrong;
    QTest::newRow("tabbed through empty") << QStringList(6) << QStringList(6) << wrong << wrong;
}

void TestChapter3::expressions()
{
    QFETCH(QStringList, texts34);
    QFETCH(QStringList, texts35);
    QFETCH(QString, verdict34);
    QFETCH(QString, verdict35);
    book::open(11);
    fillFrom(11, 1, texts34 + texts35);
    QCOMPARE(book::labelText(11, "Label4"), verdict34);
    QCOMPARE(book::labelText(11, "Label6"), verdict35);
}

void TestChapter3::correctedFieldCountsOnlyWhenItsGroupCloses()
{
    book::open(11);
    fillFrom(11, 1, rightValues + rightTruths);
    book::fill(field(11, 2), u"5"_s);
    book::fill(field(11, 9), u"0"_s);
    QCOMPARE(book::labelText(11, "Label4"), right);
    QCOMPARE(book::labelText(11, "Label6"), right);
    book::fill(field(11, 6), u"0"_s);
    QCOMPARE(book::labelText(11, "Label4"), wrong);
    QCOMPARE(book::labelText(11, "Label6"), right);
    book::fill(field(11, 12), u"0"_s);
    QCOMPARE(book::labelText(11, "Label6"), wrong);
}

void TestChapter3::verdictsSurviveLeavingPage11()
{
    book::open(11);
    fillFrom(11, 1, rightValues + QStringList{u"0"_s, u"0"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s});
    QCOMPARE(book::labelText(11, "Label4"), right);
    QCOMPARE(book::labelText(11, "Label6"), wrong);
    navigate(11, "Button1", 10);
    navigate(10, "Button2", 11);
    QCOMPARE(book::labelText(11, "Label4"), right);
    QCOMPARE(book::labelText(11, "Label6"), wrong);
    QCOMPARE(field(11, 5)->text(), u"4.56"_s);
}

QTEST_MAIN(TestChapter3)
#include "tst_chapter3.moc"
