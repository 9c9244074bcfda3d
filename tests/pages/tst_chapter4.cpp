// Chapter 4, simplest statements: the exercises of page 14, driven with real keys and clicks.

#include "frame/edit.h"
#include "frame/radiogroup.h"
#include "tests/support/book.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int page = 14;
using book::navigate;
using book::right;
using book::wrong;

// The page has no Edit1: the fragments' fields are Edit2 to Edit5.
TEdit *field(int i)
{
    return book::field(page, i);
}

TRadioGroup *group(int i)
{
    return book::group(page, i);
}

// Fills Edit2 to Edit5 in tab order, leaving each with Tab.
void fillFragments(const QStringList &texts)
{
    book::fillFields(page, 2, texts);
}

const QStringList printed{u"75"_s, u"3.5"_s, u"8"_s, u"19"_s};
const QStringList tabStops{u"Button1"_s, u"Button2"_s, u"RadioGroup1"_s, u"RadioGroup2"_s,
                           u"Edit2"_s,   u"Edit3"_s,   u"Edit4"_s,       u"Edit5"_s};

} // namespace

class TestChapter4 final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { book::stop(); }

    void firstControl();
    void closingFieldLeftFirst();
    void tabOrder();

    void fragments_data();
    void fragments();

    void assignment_data();
    void assignment();

    void formattedOutput_data();
    void formattedOutput();

    void verdictsSurviveLeavingThePage();
};

void TestChapter4::init()
{
    book::start();
    book::open(page);
}

void TestChapter4::firstControl()
{
    QCOMPARE(book::focusName(book::focused(page)), tabStops.first());
}

void TestChapter4::closingFieldLeftFirst()
{
    // The right texts stand in Edit2 to Edit4, but none of them has been left.
    for (int i = 0; i < 3; ++i)
        field(i + 2)->setText(printed.at(i));
    book::fill(field(5), u"19"_s);
    QCOMPARE(book::labelText(page, "Label12"), wrong);
}

void TestChapter4::tabOrder()
{
    // Once round and back to the first control.
    QCOMPARE(book::walkTabOrder(page, tabStops.first()), tabStops + QStringList{tabStops.first()});
}

void TestChapter4::fragments_data()
{
    // Every row fills Edit2 to Edit5 in tab order, then may retype one non-closing field and leave
    // it, and may leave the closing field once more.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("retyped");
    QTest::addColumn<QString>("retypedText");
    QTest::addColumn<bool>("closeAgain");
    QTest::addColumn<QString>("verdict");
    auto with = [](QStringList texts, int fieldNumber, const QString &text) {
        texts[fieldNumber - 2] = text;
        return texts;
    };
    QTest::newRow("what is printed") << printed << 0 << QString() << false << right;
    QTest::newRow("values not swapped")
        << with(printed, 2, u"57"_s) << 0 << QString() << false << wrong;
    QTest::newRow("7 5 with a blank")
        << with(printed, 2, u"7 5"_s) << 0 << QString() << false << wrong;
    QTest::newRow("decimal comma")
        << with(printed, 3, u"3,5"_s) << 0 << QString() << false << wrong;
    QTest::newRow("trailing zero")
        << with(printed, 3, u"3.50"_s) << 0 << QString() << false << wrong;
    QTest::newRow("integer written as real")
        << with(printed, 4, u"8.0"_s) << 0 << QString() << false << wrong;
    QTest::newRow("only the last digit of 118")
        << with(printed, 5, u"8"_s) << 0 << QString() << false << wrong;
    QTest::newRow("tabbed through empty") << QStringList(4) << 0 << QString() << false << wrong;
    QTest::newRow("corrected field waits for the closing field")
        << printed << 3 << u"3"_s << false << right;
    QTest::newRow("corrected field counts once the group closes")
        << printed << 3 << u"3"_s << true << wrong;
    QTest::newRow("wrong field put right counts once the group closes")
        << with(printed, 4, u"4"_s) << 4 << u"8"_s << true << right;
}

void TestChapter4::fragments()
{
    QFETCH(QStringList, texts);
    QFETCH(int, retyped);
    QFETCH(QString, retypedText);
    QFETCH(bool, closeAgain);
    QFETCH(QString, verdict);
    book::answerGroup(page, 2, texts, retyped, retypedText, closeAgain);
    QCOMPARE(book::labelText(page, "Label12"), verdict);
}

void TestChapter4::assignment_data()
{
    // Items clicked in turn, and the verdict after each.
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("verdicts");
    QTest::newRow("d+3:=d") << QList<int>{3} << QStringList{right};
    QTest::newRow("с:=a+b") << QList<int>{0} << QStringList{wrong};
    QTest::newRow("m:=10/n") << QList<int>{1} << QStringList{wrong};
    QTest::newRow("k:=k+1") << QList<int>{2} << QStringList{wrong};
    QTest::newRow("d+3:=d after a wrong one") << QList<int>{2, 3} << QStringList{wrong, right};
}

void TestChapter4::assignment()
{
    QFETCH(QList<int>, items);
    QFETCH(QStringList, verdicts);
    QStringList shown;
    for (int item : items) {
        book::choose(group(1), item);
        shown << book::labelText(page, "Label11");
    }
    QCOMPARE(shown, verdicts);
}

void TestChapter4::formattedOutput_data()
{
    // down: presses of the Down arrow after the click, moving the choice on.
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("text and 4.14") << 0 << 0 << right;
    QTest::newRow("the unformatted value") << 2 << 0 << wrong;
    QTest::newRow("the format printed as text") << 1 << 0 << wrong;
    QTest::newRow("value with its format") << 3 << 0 << wrong;
    QTest::newRow("arrow key wraps round to the first item") << 3 << 1 << right;
    QTest::newRow("arrow key moves off the key") << 0 << 1 << wrong;
}

void TestChapter4::formattedOutput()
{
    QFETCH(int, item);
    QFETCH(int, down);
    QFETCH(QString, verdict);
    book::choose(group(2), item);
    for (int i = 0; i < down; ++i)
        QTest::keyClick(book::focused(page), Qt::Key_Down);
    QCOMPARE(book::labelText(page, "Label13"), verdict);
}

void TestChapter4::verdictsSurviveLeavingThePage()
{
    fillFragments({u"75"_s, u"3.5"_s, u"8"_s, u"18"_s});
    QCOMPARE(book::labelText(page, "Label12"), wrong);
    book::choose(group(1), 3);
    book::choose(group(2), 2);
    // The closing field is put right but not left: the click on Back leaves it.
    book::typeInto(field(5), u"19"_s);
    navigate(page, "Button1", 13);
    navigate(13, "Button2", page);
    QCOMPARE(book::labelText(page, "Label12"), right);
    QCOMPARE(book::labelText(page, "Label11"), right);
    QCOMPARE(book::labelText(page, "Label13"), wrong);
    QCOMPARE(field(5)->text(), u"19"_s);
    QCOMPARE(group(2)->itemIndex(), 2);
}

QTEST_MAIN(TestChapter4)
#include "tst_chapter4.moc"
