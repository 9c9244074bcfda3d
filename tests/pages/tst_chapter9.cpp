// Chapter 9, arrays: the exercises of pages 45 and 46, driven with real keys and clicks.

#include "frame/edit.h"
#include "frame/radiogroup.h"
#include "tests/support/book.h"

#include <QEvent>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using book::field;
using book::navigate;
using book::right;
using book::wrong;

// Page 45: the feedback label of each choice group.
const QStringList choiceLabels{u"Label7"_s, u"Label10"_s, u"Label11"_s};

// Page 46: exercise 9.4 in Edit1 to Edit3; exercise 9.5 in Edit4 to Edit9, in field-number
// (and tab) order, which is not the order of the fragments on the screen.
const QStringList rightCounts{u"14"_s, u"6"_s, u"5"_s};
const QStringList rightPrints{u"5"_s, u"15"_s, u"65"_s, u"1"_s, u"0"_s, u"8"_s};

QStringList with(QStringList texts, int index, const QString &text)
{
    texts[index] = text;
    return texts;
}

QStringList verdicts46()
{
    return book::verdicts(46, {u"Label7"_s, u"Label8"_s});
}

// Notes what a label shows at the moment its page is hidden.
class HideWatch final : public QObject
{
public:
    HideWatch(QWidget *page, QLabel *label) : m_label(label) { page->installEventFilter(this); }
    QString seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            seen = m_label->text();
        return false;
    }

private:
    QLabel *m_label;
};

} // namespace

class TestChapter9 final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    // Page 45.
    void tabOrder45();
    void choices_data();
    void choices();

    // Page 46.
    void tabOrder46();
    void closingFieldsLeftFirst();
    void counts_data();
    void counts();
    void printed_data();
    void printed();
    void groupsCountOnlyTheirOwnFlags();
    void forwardLeavesTheClosingFieldBeforeHiding();
};

void TestChapter9::tabOrder45()
{
    const QStringList stops{u"Button1"_s, u"Button2"_s, u"RadioGroup1"_s, u"RadioGroup2"_s,
                            u"RadioGroup3"_s};
    book::open(45);
    QCOMPARE(book::focusName(book::focused(45)), stops.first());
    QCOMPARE(book::walkTabOrder(45, stops.first()), stops + QStringList{stops.first()});
}

void TestChapter9::choices_data()
{
    // Each row clicks the items of one group in turn, then may press the Down arrow; the
    // verdict is its group's, and the other two groups' labels must stay empty.
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("9.1 ordinal number") << 1 << QList<int>{0} << 0 << right;
    QTest::newRow("9.1 ordinal number, then the name") << 1 << QList<int>{0, 3} << 0 << wrong;
    QTest::newRow("9.1 dimension") << 1 << QList<int>{2} << 0 << wrong;
    QTest::newRow("9.2 reals") << 2 << QList<int>{1} << 0 << right;
    QTest::newRow("9.2 letters and a real, then the reals") << 2 << QList<int>{3, 1} << 0 << right;
    QTest::newRow("9.2 letters and a real") << 2 << QList<int>{3} << 0 << wrong;
    QTest::newRow("9.2 arrow from the reals") << 2 << QList<int>{1} << 1 << wrong;
    QTest::newRow("9.3 row 2, column 7") << 3 << QList<int>{2} << 0 << right;
    QTest::newRow("9.3 row 7, column 2") << 3 << QList<int>{0} << 0 << wrong;
    QTest::newRow("9.3 arrow onto row 2, column 7") << 3 << QList<int>{1} << 1 << right;
}

void TestChapter9::choices()
{
    QFETCH(int, group);
    QFETCH(QList<int>, items);
    QFETCH(int, down);
    QFETCH(QString, verdict);
    book::open(45);
    QCOMPARE(book::answerChoices(45, group, items, down, choiceLabels),
             book::onlyVerdict(3, group, verdict));
}

void TestChapter9::tabOrder46()
{
    QStringList stops{u"Button1"_s, u"Button2"_s};
    for (int i = 1; i <= 9; ++i)
        stops << u"Edit%1"_s.arg(i);
    book::open(46);
    QCOMPARE(book::walkTabOrder(46, stops.first()), stops + QStringList{stops.first()});
}

void TestChapter9::closingFieldsLeftFirst()
{
    // The right texts stand in the other fields, but none of them has been left.
    book::open(46);
    for (int i = 1; i <= 2; ++i)
        field(46, i)->setText(rightCounts.at(i - 1));
    for (int i = 4; i <= 8; ++i)
        field(46, i)->setText(rightPrints.at(i - 4));
    book::fill(field(46, 3), u"5"_s);
    QCOMPARE(verdicts46(), (QStringList{wrong, QString()}));
    book::fill(field(46, 9), u"8"_s);
    QCOMPARE(verdicts46().at(1), wrong);
}

void TestChapter9::counts_data()
{
    // Every row fills Edit1 to Edit3 in tab order, then may retype Edit1 or Edit2 and leave
    // it, and may leave the closing field once more. Tab from Edit3 goes on into Edit4.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("retyped");
    QTest::addColumn<QString>("retypedText");
    QTest::addColumn<bool>("closeAgain");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("all right") << rightCounts << 0 << QString() << false << right;
    QTest::newRow("14 with a leading blank")
        << with(rightCounts, 0, u" 14"_s) << 0 << QString() << false << wrong;
    QTest::newRow("14 with a trailing blank")
        << with(rightCounts, 0, u"14 "_s) << 0 << QString() << false << wrong;
    QTest::newRow("14 as a real") << with(rightCounts, 0, u"14.0"_s) << 0 << QString() << false
                                  << wrong;
    QTest::newRow("only one side of the diagonal")
        << with(rightCounts, 1, u"3"_s) << 0 << QString() << false << wrong;
    QTest::newRow("the diagonal counted twice")
        << with(rightCounts, 2, u"10"_s) << 0 << QString() << false << wrong;
    QTest::newRow("tabbed through empty") << QStringList(3) << 0 << QString() << false << wrong;
    QTest::newRow("corrected field waits for the closing field")
        << rightCounts << 2 << u"3"_s << false << right;
    QTest::newRow("corrected field counts once the group closes")
        << rightCounts << 2 << u"3"_s << true << wrong;
    QTest::newRow("wrong field put right counts once the group closes")
        << with(rightCounts, 0, u"20"_s) << 1 << u"14"_s << true << right;
}

void TestChapter9::counts()
{
    QFETCH(QStringList, texts);
    QFETCH(int, retyped);
    QFETCH(QString, retypedText);
    QFETCH(bool, closeAgain);
    QFETCH(QString, verdict);
    book::open(46);
    book::fillFields(46, 1, texts);
    QCOMPARE(book::focusName(book::focused(46)), u"Edit4"_s);
    if (retyped > 0)
        book::fill(field(46, retyped), retypedText);
    if (closeAgain)
        book::fill(field(46, 3), texts.at(2));
    QCOMPARE(verdicts46(), (QStringList{verdict, QString()}));
}

void TestChapter9::printed_data()
{
    // As counts, over Edit4 to Edit9.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("retyped");
    QTest::addColumn<QString>("retypedText");
    QTest::addColumn<bool>("closeAgain");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("all right") << rightPrints << 0 << QString() << false << right;
    QTest::newRow("answers in the order of the screen")
        << QStringList{u"5"_s, u"65"_s, u"0"_s, u"15"_s, u"1"_s, u"8"_s} << 0 << QString() << false
        << wrong;
    QTest::newRow("a[3] taken from the second loop")
        << with(rightPrints, 0, u"0"_s) << 0 << QString() << false << wrong;
    QTest::newRow("sum of 1 to 10")
        << with(rightPrints, 2, u"55"_s) << 0 << QString() << false << wrong;
    QTest::newRow("s:=s+a[i] taken into the loop")
        << with(rightPrints, 5, u"80"_s) << 0 << QString() << false << wrong;
    QTest::newRow("8 with a trailing blank")
        << with(rightPrints, 5, u"8 "_s) << 0 << QString() << false << wrong;
    QTest::newRow("tabbed through empty") << QStringList(6) << 0 << QString() << false << wrong;
    QTest::newRow("corrected field waits for the closing field")
        << rightPrints << 6 << u"64"_s << false << right;
    QTest::newRow("corrected field counts once the group closes")
        << rightPrints << 6 << u"64"_s << true << wrong;
    QTest::newRow("wrong field put right counts once the group closes")
        << with(rightPrints, 4, u"1"_s) << 8 << u"0"_s << true << right;
}

void TestChapter9::printed()
{
    QFETCH(QStringList, texts);
    QFETCH(int, retyped);
    QFETCH(QString, retypedText);
    QFETCH(bool, closeAgain);
    QFETCH(QString, verdict);
    book::open(46);
    book::answerGroup(46, 4, texts, retyped, retypedText, closeAgain);
    QCOMPARE(verdicts46(), (QStringList{QString(), verdict}));
}

void TestChapter9::groupsCountOnlyTheirOwnFlags()
{
    // 9.4 right, then 9.5 wrong and right again: Label7 stays; then 9.4 wrong: Label8 stays.
    book::open(46);
    book::fillFields(46, 1, rightCounts);
    book::fillFields(46, 4, QStringList(6, u"7"_s));
    QCOMPARE(verdicts46(), (QStringList{right, wrong}));
    book::fillFields(46, 4, rightPrints);
    QCOMPARE(verdicts46(), (QStringList{right, right}));
    book::fillFields(46, 1, QStringList(3, u"7"_s));
    QCOMPARE(verdicts46(), (QStringList{wrong, right}));
}

void TestChapter9::forwardLeavesTheClosingFieldBeforeHiding()
{
    book::open(46);
    book::fillFields(46, 4, rightPrints.mid(0, 5));
    book::typeInto(field(46, 9), rightPrints.at(5));
    HideWatch watch(book::form(46), book::control<QLabel>(46, "Label8"));
    navigate(46, "Button2", 47);
    QCOMPARE(watch.seen, right);
    navigate(47, "Button1", 46);
    QCOMPARE(verdicts46(), (QStringList{QString(), right}));
    QCOMPARE(field(46, 9)->text(), rightPrints.at(5));
}

QTEST_MAIN(TestChapter9)
#include "tst_chapter9.moc"
