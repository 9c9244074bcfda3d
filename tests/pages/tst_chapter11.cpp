// Chapter 11, string processing: the exercises of pages 61 and 62, driven with real keys and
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

// Page 61: the feedback label of each choice group.
const QStringList choiceLabels{u"Label7"_s, u"Label8"_s, u"Label9"_s};

// Page 62: exercise 11.4 in Edit1 to Edit3; exercise 11.5 in Edit4 to Edit9, in field-number
// (and tab) order, which is not the order of the fragments on the screen.
const QStringList rightSigns{u"<"_s, u">"_s, u"<"_s};
const QStringList rightPrints{u"10"_s, u"4"_s, u"аеж"_s, u"КРНДШ"_s, u"ВГ"_s, u"ЛОДИ"_s};

QStringList with(QStringList texts, int index, const QString &text)
{
    texts[index] = text;
    return texts;
}

QStringList verdicts62()
{
    return book::verdicts(62, {u"Label3"_s, u"Label8"_s});
}

// The columns of a table for one group of page 62: the texts typed into its fields in tab
// order, a non-closing field retyped and left afterwards (0 for none), whether the closing
// field is left once more, and the group's verdict.
void addGroupColumns()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("retyped");
    QTest::addColumn<QString>("retypedText");
    QTest::addColumn<bool>("closeAgain");
    QTest::addColumn<QString>("verdict");
}

// Answers the group whose fields begin at Edit`first` as the current row says, leaving each
// field with Tab; the verdicts of both groups afterwards.
QStringList answerGroup(int first)
{
    QFETCH(QStringList, texts);
    QFETCH(int, retyped);
    QFETCH(QString, retypedText);
    QFETCH(bool, closeAgain);
    book::open(62);
    book::answerGroup(62, first, texts, retyped, retypedText, closeAgain);
    return verdicts62();
}

} // namespace

class TestChapter11 final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    // Page 61.
    void tabOrder61();
    void choices_data();
    void choices();

    // Page 62.
    void tabOrder62();
    void closingFieldsLeftFirst();
    void signs_data();
    void signs();
    void printed_data();
    void printed();
    void groupsCountOnlyTheirOwnFlags();
    void answersSurviveTheTaskPage();
};

void TestChapter11::tabOrder61()
{
    const QStringList stops{u"Button1"_s, u"Button2"_s, u"RadioGroup1"_s, u"RadioGroup2"_s,
                            u"RadioGroup3"_s};
    book::open(61);
    QCOMPARE(book::focusName(book::focused(61)), stops.first());
    QCOMPARE(book::walkTabOrder(61, stops.first()), stops + QStringList{stops.first()});
}

void TestChapter11::choices_data()
{
    // Each row clicks the items of one group in turn, then may press the Down arrow; the
    // verdict is its group's, and the other two groups' labels must stay empty.
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("11.1 string[10]") << 1 << QList<int>{1} << 0 << right;
    QTest::newRow("11.1 array of char without bounds") << 1 << QList<int>{3} << 0 << wrong;
    QTest::newRow("11.1 arrow from array[10] onto string[10]") << 1 << QList<int>{0} << 1 << right;
    QTest::newRow("11.2 from 1 and from 7") << 2 << QList<int>{2} << 0 << right;
    QTest::newRow("11.2 from 7, then from 9") << 2 << QList<int>{2, 0} << 0 << wrong;
    QTest::newRow("11.2 one letter from 2") << 2 << QList<int>{1} << 0 << wrong;
    QTest::newRow("11.3 delete from 2, insert s1") << 3 << QList<int>{0} << 0 << right;
    QTest::newRow("11.3 delete from 5") << 3 << QList<int>{2} << 0 << wrong;
    QTest::newRow("11.3 insert with the strings swapped") << 3 << QList<int>{3} << 0 << wrong;
    QTest::newRow("11.3 arrow off the right item") << 3 << QList<int>{0} << 1 << wrong;
}

void TestChapter11::choices()
{
    QFETCH(int, group);
    QFETCH(QList<int>, items);
    QFETCH(int, down);
    QFETCH(QString, verdict);
    book::open(61);
    QCOMPARE(book::answerChoices(61, group, items, down, choiceLabels),
             book::onlyVerdict(3, group, verdict));
}

void TestChapter11::tabOrder62()
{
    QStringList stops{u"Button1"_s, u"Button2"_s};
    for (int i = 1; i <= 9; ++i)
        stops << u"Edit%1"_s.arg(i);
    book::open(62);
    QCOMPARE(book::walkTabOrder(62, stops.first()), stops + QStringList{stops.first()});
}

void TestChapter11::closingFieldsLeftFirst()
{
    // The right texts stand in the other fields, but none of them has been left.
    book::open(62);
    for (int i = 1; i <= 2; ++i)
        field(62, i)->setText(rightSigns.at(i - 1));
    for (int i = 4; i <= 8; ++i)
        field(62, i)->setText(rightPrints.at(i - 4));
    book::fill(field(62, 3), u"<"_s);
    QCOMPARE(verdicts62(), (QStringList{wrong, QString()}));
    book::fill(field(62, 9), u"ЛОДИ"_s);
    QCOMPARE(verdicts62(), (QStringList{wrong, wrong}));
}

void TestChapter11::signs_data()
{
    // Edit1 to Edit3; the retyped field is Edit1 or Edit2.
    addGroupColumns();
    QTest::newRow("all right") << rightSigns << 0 << QString() << false << right;
    QTest::newRow("equal for the shorter string")
        << with(rightSigns, 0, u"="_s) << 0 << QString() << false << wrong;
    QTest::newRow("the longer string taken as the smaller")
        << with(rightSigns, 0, u">"_s) << 0 << QString() << false << wrong;
    QTest::newRow("sign with a blank before it")
        << with(rightSigns, 1, u" >"_s) << 0 << QString() << false << wrong;
    QTest::newRow("sign with a blank after it")
        << with(rightSigns, 2, u"< "_s) << 0 << QString() << false << wrong;
    QTest::newRow("the longer string taken as the greater")
        << with(rightSigns, 2, u">"_s) << 0 << QString() << false << wrong;
    QTest::newRow("tabbed through empty") << QStringList(3) << 0 << QString() << false << wrong;
    QTest::newRow("corrected field waits for the closing field")
        << rightSigns << 2 << u"="_s << false << right;
    QTest::newRow("corrected field counts once the group closes")
        << rightSigns << 2 << u"="_s << true << wrong;
    QTest::newRow("wrong field put right counts once the group closes")
        << with(rightSigns, 0, u"="_s) << 1 << u"<"_s << true << right;
}

void TestChapter11::signs()
{
    QFETCH(QString, verdict);
    QCOMPARE(answerGroup(1), (QStringList{verdict, QString()}));
}

void TestChapter11::printed_data()
{
    // Edit4 to Edit9. Rows marked Latin type look-alike Latin letters (K, P, H, B, e) where
    // the key has Cyrillic ones.
    addGroupColumns();
    QTest::newRow("all right") << rightPrints << 0 << QString() << false << right;
    QTest::newRow("answers in the order of the screen")
        << QStringList{u"10"_s, u"аеж"_s, u"ВГ"_s, u"4"_s, u"КРНДШ"_s, u"ЛОДИ"_s} << 0 << QString()
        << false << wrong;
    QTest::newRow("КРНДШ in small letters")
        << with(rightPrints, 3, u"крндш"_s) << 0 << QString() << false << wrong;
    QTest::newRow("КРНДШ with Latin K, P, H")
        << with(rightPrints, 3, u"KPHДШ"_s) << 0 << QString() << false << wrong;
    QTest::newRow("аеж in capitals")
        << with(rightPrints, 2, u"АЕЖ"_s) << 0 << QString() << false << wrong;
    QTest::newRow("аеж with a Latin e")
        << with(rightPrints, 2, u"аeж"_s) << 0 << QString() << false << wrong;
    QTest::newRow("ВГ with a Latin B")
        << with(rightPrints, 4, u"BГ"_s) << 0 << QString() << false << wrong;
    QTest::newRow("ВГ in apostrophes")
        << with(rightPrints, 4, u"'ВГ'"_s) << 0 << QString() << false << wrong;
    QTest::newRow("ЛОДИ in small letters")
        << with(rightPrints, 5, u"лоди"_s) << 0 << QString() << false << wrong;
    QTest::newRow("one pass of the while loop")
        << with(rightPrints, 5, u"ЛОСИПЕДИСТ"_s) << 0 << QString() << false << wrong;
    QTest::newRow("tabbed through empty") << QStringList(6) << 0 << QString() << false << wrong;
    QTest::newRow("corrected field waits for the closing field")
        << rightPrints << 5 << u"5"_s << false << right;
    QTest::newRow("corrected field counts once the group closes")
        << rightPrints << 5 << u"5"_s << true << wrong;
    QTest::newRow("wrong field put right counts once the group closes")
        << with(rightPrints, 0, u"11"_s) << 4 << u"10"_s << true << right;
}

void TestChapter11::printed()
{
    QFETCH(QString, verdict);
    QCOMPARE(answerGroup(4), (QStringList{QString(), verdict}));
}

void TestChapter11::groupsCountOnlyTheirOwnFlags()
{
    // 11.4 right, then 11.5 wrong and right again: Label3 stays; then 11.4 wrong: Label8 stays.
    book::open(62);
    book::fillFields(62, 1, rightSigns);
    // Tab from the last field of 11.4 goes on into the first of 11.5.
    QCOMPARE(book::focusName(book::focused(62)), u"Edit4"_s);
    book::fillFields(62, 4, QStringList(6, u"1"_s));
    QCOMPARE(verdicts62(), (QStringList{right, wrong}));
    book::fillFields(62, 4, rightPrints);
    QCOMPARE(verdicts62(), (QStringList{right, right}));
    book::fillFields(62, 1, QStringList(3, u"="_s));
    QCOMPARE(verdicts62(), (QStringList{wrong, right}));
}

void TestChapter11::answersSurviveTheTaskPage()
{
    book::open(62);
    book::fillFields(62, 1, rightSigns);
    book::fillFields(62, 4, with(rightPrints, 1, u"5"_s));
    navigate(62, "Button2", 63);
    navigate(63, "Button1", 62);
    QCOMPARE(verdicts62(), (QStringList{right, wrong}));
    QCOMPARE(field(62, 7)->text(), u"КРНДШ"_s);
    QCOMPARE(field(62, 5)->text(), u"5"_s);
}

QTEST_MAIN(TestChapter11)
#include "tst_chapter11.moc"
