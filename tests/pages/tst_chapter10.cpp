// Chapter 10, subprograms: the exercises of pages 53 and 54, driven with real keys and clicks.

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

// Page 53: the feedback label of each choice group.
const QStringList choiceLabels{u"Label7"_s, u"Label8"_s, u"Label9"_s};

// Page 54: what the six programs print, in field order Edit4 to Edit9 (column by column).
const QStringList rightPrints{u"10"_s, u"115"_s, u"48"_s, u"3.3"_s, u"52"_s, u"5.5"_s};

QStringList with(QStringList texts, int index, const QString &text)
{
    texts[index] = text;
    return texts;
}

QString verdict54()
{
    return book::labelText(54, "Label1");
}

} // namespace

class TestChapter10 final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    // Page 53.
    void tabOrder53();
    void choices_data();
    void choices();

    // Page 54.
    void tabOrder54();
    void closingFieldLeftFirst();
    void printed_data();
    void printed();
    void answersSurviveGoingToTheTasks();
};

void TestChapter10::tabOrder53()
{
    const QStringList stops{u"RadioGroup1"_s, u"RadioGroup2"_s, u"RadioGroup3"_s, u"Button1"_s,
                            u"Button2"_s};
    book::open(53);
    QCOMPARE(book::focusName(book::focused(53)), stops.first());
    QCOMPARE(book::walkTabOrder(53, stops.first()), stops + QStringList{stops.first()});
}

void TestChapter10::choices_data()
{
    // Each row clicks the items of one group in turn, then may press the Down arrow; the
    // verdict is its group's, and the other two groups' labels must stay empty.
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("10.1 procedure") << 1 << QList<int>{1} << 0 << right;
    QTest::newRow("10.1 procedure, then function") << 1 << QList<int>{1, 0} << 0 << wrong;
    QTest::newRow("10.1 both kinds") << 1 << QList<int>{2} << 0 << wrong;
    QTest::newRow("10.1 arrow from function onto procedure") << 1 << QList<int>{0} << 1 << right;
    QTest::newRow("10.2 typed parameters and result") << 2 << QList<int>{2} << 0 << right;
    QTest::newRow("10.2 misspelt function") << 2 << QList<int>{0} << 0 << wrong;
    QTest::newRow("10.2 no result type") << 2 << QList<int>{3} << 0 << wrong;
    QTest::newRow("10.2 untyped, then the right header") << 2 << QList<int>{1, 2} << 0 << right;
    QTest::newRow("10.3 all variable parameters") << 3 << QList<int>{3} << 0 << right;
    QTest::newRow("10.3 m and n without pr") << 3 << QList<int>{0} << 0 << wrong;
    QTest::newRow("10.3 the value parameters") << 3 << QList<int>{2} << 0 << wrong;
    QTest::newRow("10.3 arrow from a, b, c onto m, n, pr") << 3 << QList<int>{2} << 1 << right;
}

void TestChapter10::choices()
{
    QFETCH(int, group);
    QFETCH(QList<int>, items);
    QFETCH(int, down);
    QFETCH(QString, verdict);
    book::open(53);
    QCOMPARE(book::answerChoices(53, group, items, down, choiceLabels),
             book::onlyVerdict(3, group, verdict));
}

void TestChapter10::tabOrder54()
{
    QStringList stops{u"Button1"_s, u"Button2"_s};
    for (int i = 4; i <= 9; ++i)
        stops << u"Edit%1"_s.arg(i);
    book::open(54);
    QCOMPARE(book::focusName(book::focused(54)), stops.first());
    QCOMPARE(book::walkTabOrder(54, stops.first()), stops + QStringList{stops.first()});
}

void TestChapter10::closingFieldLeftFirst()
{
    // The right texts stand in Edit4 to Edit8, but none of them has been left.
    book::open(54);
    for (int i = 4; i <= 8; ++i)
        field(54, i)->setText(rightPrints.at(i - 4));
    book::fill(field(54, 9), u"5.5"_s);
    QCOMPARE(verdict54(), wrong);
    // Leaving them counts, but the verdict changes only when Edit9 is left again.
    book::fillFields(54, 4, rightPrints.mid(0, 5));
    QCOMPARE(verdict54(), wrong);
    book::fill(field(54, 9), u"5.5"_s);
    QCOMPARE(verdict54(), right);
}

void TestChapter10::printed_data()
{
    // Every row fills Edit4 to Edit9 in tab order, then may retype one of Edit4 to Edit8 and
    // leave it, and may leave the closing field once more.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("retyped");
    QTest::addColumn<QString>("retypedText");
    QTest::addColumn<bool>("closeAgain");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("all right") << rightPrints << 0 << QString() << false << right;
    QTest::newRow("3.3 with a decimal comma")
        << with(rightPrints, 3, u"3,3"_s) << 0 << QString() << false << wrong;
    QTest::newRow("3.3 with the blank the output has")
        << with(rightPrints, 3, u" 3.3"_s) << 0 << QString() << false << wrong;
    QTest::newRow("3.3 as b/a") << with(rightPrints, 3, u"0.3"_s) << 0 << QString() << false
                                << wrong;
    QTest::newRow("a written for more digits")
        << with(rightPrints, 1, u"89"_s) << 0 << QString() << false << wrong;
    QTest::newRow("digits of 25 not swapped")
        << with(rightPrints, 4, u"25"_s) << 0 << QString() << false << wrong;
    QTest::newRow("5.5 with two decimals")
        << with(rightPrints, 5, u"5.50"_s) << 0 << QString() << false << wrong;
    QTest::newRow("tabbed through empty") << QStringList(6) << 0 << QString() << false << wrong;
    QTest::newRow("corrected field waits for the closing field")
        << rightPrints << 5 << u"89"_s << false << right;
    QTest::newRow("corrected field counts once the group closes")
        << rightPrints << 5 << u"89"_s << true << wrong;
    QTest::newRow("wrong field put right counts once the group closes")
        << with(rightPrints, 2, u"14"_s) << 6 << u"48"_s << true << right;
}

void TestChapter10::printed()
{
    QFETCH(QStringList, texts);
    QFETCH(int, retyped);
    QFETCH(QString, retypedText);
    QFETCH(bool, closeAgain);
    QFETCH(QString, verdict);
    book::open(54);
    book::answerGroup(54, 4, texts, retyped, retypedText, closeAgain);
    QCOMPARE(verdict54(), verdict);
}

void TestChapter10::answersSurviveGoingToTheTasks()
{
    // The closing field is typed but not left: the click on Forward leaves it.
    book::open(54);
    book::fillFields(54, 4, rightPrints.mid(0, 5));
    book::typeInto(field(54, 9), rightPrints.at(5));
    navigate(54, "Button2", 55);
    navigate(55, "Button1", 54);
    QCOMPARE(verdict54(), right);
    for (int i = 4; i <= 9; ++i)
        QCOMPARE(field(54, i)->text(), rightPrints.at(i - 4));
}

QTEST_MAIN(TestChapter10)
#include "tst_chapter10.moc"
