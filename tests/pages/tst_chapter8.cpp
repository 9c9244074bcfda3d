// Chapter 8, loop statements: the exercises of pages 36 and 37, driven with real keys and
// clicks.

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

// Page 36: the feedback label of each choice group.
const QStringList choiceLabels{u"Label7"_s, u"Label8"_s, u"Label9"_s};

// Page 37: how often each loop of exercise 8.4 runs, and what each fragment of 8.5 prints.
const QStringList rightCounts{u"3"_s, u"4"_s, u"0"_s, u"1"_s, u"0"_s};
const QStringList rightPrints{u"12"_s, u"5"_s, u"17"_s, u"21"_s, u"6"_s, u"4"_s};

QStringList with(QStringList texts, int index, const QString &text)
{
    texts[index] = text;
    return texts;
}

QStringList verdicts37()
{
    return book::verdicts(37, {u"Label3"_s, u"Label6"_s});
}

} // namespace

class TestChapter8 final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    // Page 36.
    void choiceGroupComesFirst();
    void tabOrder36();
    void choices_data();
    void choices();

    // Page 37.
    void tabOrder37();
    void verdictOnlyWhenTheClosingFieldIsLeft();
    void closingFieldsLeftFirst();
    void loopCounts_data();
    void loopCounts();
    void printed_data();
    void printed();
    void groupsCountOnlyTheirOwnFlags();
    void verdictsSurviveLeavingThePage();
};

void TestChapter8::choiceGroupComesFirst()
{
    book::open(36);
    QCOMPARE(book::focusName(book::focused(36)), u"RadioGroup1"_s);
}

void TestChapter8::tabOrder36()
{
    const QStringList stops{u"RadioGroup1"_s, u"Button1"_s, u"Button2"_s, u"RadioGroup2"_s,
                            u"RadioGroup3"_s};
    book::open(36);
    QCOMPARE(book::walkTabOrder(36, stops.first()), stops + QStringList{stops.first()});
}

void TestChapter8::choices_data()
{
    // Each row clicks the items of one group in turn, then may press the Down arrow; the
    // verdict is its group's, and the other two groups' labels must stay empty.
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("8.1 real") << 1 << QList<int>{2} << 0 << right;
    QTest::newRow("8.1 char") << 1 << QList<int>{0} << 0 << wrong;
    QTest::newRow("8.1 word, then real") << 1 << QList<int>{3, 2} << 0 << right;
    QTest::newRow("8.1 real, then word") << 1 << QList<int>{2, 3} << 0 << wrong;
    QTest::newRow("8.1 arrow from byte to real") << 1 << QList<int>{1} << 1 << right;
    QTest::newRow("8.2 while") << 2 << QList<int>{0} << 0 << right;
    QTest::newRow("8.2 repeat") << 2 << QList<int>{2} << 0 << wrong;
    QTest::newRow("8.2 arrow off while") << 2 << QList<int>{0} << 1 << wrong;
    QTest::newRow("8.3 until true") << 3 << QList<int>{2} << 0 << right;
    QTest::newRow("8.3 until false") << 3 << QList<int>{3} << 0 << wrong;
    QTest::newRow("8.3 while true") << 3 << QList<int>{0} << 0 << wrong;
}

void TestChapter8::choices()
{
    QFETCH(int, group);
    QFETCH(QList<int>, items);
    QFETCH(int, down);
    QFETCH(QString, verdict);
    book::open(36);
    QCOMPARE(book::answerChoices(36, group, items, down, choiceLabels),
             book::onlyVerdict(3, group, verdict));
}

void TestChapter8::tabOrder37()
{
    QStringList stops{u"Button1"_s, u"Button2"_s};
    for (int i = 1; i <= 11; ++i)
        stops << u"Edit%1"_s.arg(i);
    book::open(37);
    QCOMPARE(book::walkTabOrder(37, stops.first()), stops + QStringList{stops.first()});
}

void TestChapter8::verdictOnlyWhenTheClosingFieldIsLeft()
{
    book::open(37);
    book::fillFields(37, 1, rightCounts.mid(0, 4));
    QCOMPARE(verdicts37(), QStringList(2));
    book::fill(field(37, 5), rightCounts.at(4));
    QCOMPARE(verdicts37(), (QStringList{right, QString()}));
}

void TestChapter8::closingFieldsLeftFirst()
{
    // The right texts stand in every field, but only the closing ones are left.
    book::open(37);
    for (int i = 1; i <= 4; ++i)
        field(37, i)->setText(rightCounts.at(i - 1));
    for (int i = 6; i <= 10; ++i)
        field(37, i)->setText(rightPrints.at(i - 6));
    book::fill(field(37, 5), u"0"_s);
    book::fill(field(37, 11), u"4"_s);
    QCOMPARE(verdicts37(), (QStringList{wrong, wrong}));
}

void TestChapter8::loopCounts_data()
{
    // Every row fills Edit1 to Edit5 in tab order, then may retype one non-closing field and
    // leave it, and may leave the closing field once more.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("retyped");
    QTest::addColumn<QString>("retypedText");
    QTest::addColumn<bool>("closeAgain");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("all right") << rightCounts << 0 << QString() << false << right;
    QTest::newRow("char range counted as its distance")
        << with(rightCounts, 0, u"2"_s) << 0 << QString() << false << wrong;
    QTest::newRow("i=8 counted as a pass")
        << with(rightCounts, 1, u"5"_s) << 0 << QString() << false << wrong;
    QTest::newRow("downto over a rising range")
        << with(rightCounts, 2, u"11"_s) << 0 << QString() << false << wrong;
    QTest::newRow("0 with a trailing blank")
        << with(rightCounts, 2, u"0 "_s) << 0 << QString() << false << wrong;
    QTest::newRow("0 with a leading blank")
        << with(rightCounts, 4, u" 0"_s) << 0 << QString() << false << wrong;
    QTest::newRow("Cyrillic letter О for zero")
        << with(rightCounts, 4, u"\u041E"_s) << 0 << QString() << false << wrong;
    QTest::newRow("repeat body never run")
        << with(rightCounts, 3, u"0"_s) << 0 << QString() << false << wrong;
    QTest::newRow("count written in letters")
        << with(rightCounts, 3, u"один"_s) << 0 << QString() << false << wrong;
    QTest::newRow("tabbed through empty") << QStringList(5) << 0 << QString() << false << wrong;
    QTest::newRow("corrected field waits for the closing field")
        << rightCounts << 2 << u"5"_s << false << right;
    QTest::newRow("corrected field counts once the group closes")
        << rightCounts << 2 << u"5"_s << true << wrong;
    QTest::newRow("wrong field put right counts once the group closes")
        << with(rightCounts, 0, u"2"_s) << 1 << u"3"_s << true << right;
}

void TestChapter8::loopCounts()
{
    QFETCH(QStringList, texts);
    QFETCH(int, retyped);
    QFETCH(QString, retypedText);
    QFETCH(bool, closeAgain);
    QFETCH(QString, verdict);
    book::open(37);
    book::answerGroup(37, 1, texts, retyped, retypedText, closeAgain);
    QCOMPARE(verdicts37(), (QStringList{verdict, QString()}));
}

void TestChapter8::printed_data()
{
    // As loopCounts, over Edit6 to Edit11; retyped counts from Edit6.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("retyped");
    QTest::addColumn<QString>("retypedText");
    QTest::addColumn<bool>("closeAgain");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("all right") << rightPrints << 0 << QString() << false << right;
    QTest::newRow("y:=y-2 taken into the loop")
        << with(rightPrints, 0, u"6"_s) << 0 << QString() << false << wrong;
    QTest::newRow("while body run once")
        << with(rightPrints, 1, u"5.0"_s) << 0 << QString() << false << wrong;
    QTest::newRow("repeat stopped a pass early")
        << with(rightPrints, 2, u"9"_s) << 0 << QString() << false << wrong;
    QTest::newRow("downto run as to")
        << with(rightPrints, 3, u"-4"_s) << 0 << QString() << false << wrong;
    QTest::newRow("a:=a+2*i taken into the loop")
        << with(rightPrints, 4, u"20"_s) << 0 << QString() << false << wrong;
    QTest::newRow("4 with a trailing blank")
        << with(rightPrints, 5, u"4 "_s) << 0 << QString() << false << wrong;
    QTest::newRow("tabbed through empty") << QStringList(6) << 0 << QString() << false << wrong;
    QTest::newRow("corrected field waits for the closing field")
        << rightPrints << 8 << u"9"_s << false << right;
    QTest::newRow("corrected field counts once the group closes")
        << rightPrints << 8 << u"9"_s << true << wrong;
    QTest::newRow("wrong field put right counts once the group closes")
        << with(rightPrints, 4, u"20"_s) << 10 << u"6"_s << true << right;
}

void TestChapter8::printed()
{
    QFETCH(QStringList, texts);
    QFETCH(int, retyped);
    QFETCH(QString, retypedText);
    QFETCH(bool, closeAgain);
    QFETCH(QString, verdict);
    book::open(37);
    book::answerGroup(37, 6, texts, retyped, retypedText, closeAgain);
    QCOMPARE(verdicts37(), (QStringList{QString(), verdict}));
}

void TestChapter8::groupsCountOnlyTheirOwnFlags()
{
    // Exercise 8.4 answered wrong, 8.5 right; then 8.4 right while four of 8.5's fields are
    // emptied and left, but its closing field is not left again.
    book::open(37);
    book::fillFields(37, 1, with(rightCounts, 1, u"6"_s));
    book::fillFields(37, 6, rightPrints);
    QCOMPARE(verdicts37(), (QStringList{wrong, right}));
    for (int i = 6; i <= 9; ++i)
        book::fill(field(37, i), QString());
    book::fillFields(37, 1, rightCounts);
    QCOMPARE(verdicts37(), (QStringList{right, right}));
}

void TestChapter8::verdictsSurviveLeavingThePage()
{
    book::open(37);
    book::fillFields(37, 1, rightCounts);
    book::fillFields(37, 6, rightPrints.mid(0, 5));
    // The closing field is answered but not left: the click on Forward leaves it.
    book::typeInto(field(37, 11), u"4"_s);
    navigate(37, "Button2", 38);
    navigate(38, "Button1", 37);
    QCOMPARE(verdicts37(), (QStringList{right, right}));
    QCOMPARE(field(37, 11)->text(), u"4"_s);
}

QTEST_MAIN(TestChapter8)
#include "tst_chapter8.moc"
