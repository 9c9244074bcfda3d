// Chapter 6, the conditional statement: the exercises of page 23, driven with real keys and
// clicks.

#include "frame/edit.h"
#include "frame/radiogroup.h"
#include "tests/support/book.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int page = 23;

// What the four fragments print; they are answered in Edit3 to Edit6.
const QStringList printed{u"7"_s, u"9"_s, u"2"_s, u"116"_s};

void fillFragments(const QStringList &texts)
{
    book::fillFields(page, 3, texts);
}

} // namespace

class TestChapter6 final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabOrder();

    void choices_data();
    void choices();

    void shortForm_data();
    void shortForm();

    void fragments_data();
    void fragments();
    void verdictWaitsForTheClosingField();
    void closingFieldLeftFirst();

    void verdictsSurviveLeavingThePage();
};

void TestChapter6::init()
{
    book::start();
    book::open(page);
}

void TestChapter6::cleanup()
{
    book::stop();
}

void TestChapter6::tabOrder()
{
    const QStringList tabStops{u"Button1"_s, u"Button2"_s, u"RadioGroup1"_s,
                               u"Edit2"_s,   u"Edit3"_s,   u"Edit4"_s,
                               u"Edit5"_s,   u"Edit6"_s,   u"RadioGroup2"_s};
    QCOMPARE(book::focusName(book::focused(page)), tabStops.first());
    QCOMPARE(book::walkTabOrder(page, tabStops.first()), tabStops + QStringList{tabStops.first()});
}

void TestChapter6::choices_data()
{
    // Items clicked in turn in one group; the verdict of the last click stands.
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("verdict");
    // Exercise 6.1: the items are printed 1 to 4, one above their index.
    QTest::newRow("6.1 printed 4, then and else")
        << 1 << QList<int>{3} << u"Label14"_s << book::right;
    QTest::newRow("6.1 printed 3, the short form")
        << 1 << QList<int>{2} << u"Label14"_s << book::wrong;
    QTest::newRow("6.1 printed 1, two thens") << 1 << QList<int>{0} << u"Label14"_s << book::wrong;
    QTest::newRow("6.1 printed 2, two elses") << 1 << QList<int>{1} << u"Label14"_s << book::wrong;
    QTest::newRow("6.1 the key, then the short form")
        << 1 << QList<int>{3, 2} << u"Label14"_s << book::wrong;
    // Exercise 6.4: x<=z holds, y<=z does not.
    QTest::newRow("6.4 or") << 2 << QList<int>{2} << u"Label17"_s << book::right;
    QTest::newRow("6.4 and") << 2 << QList<int>{1} << u"Label17"_s << book::wrong;
    QTest::newRow("6.4 not") << 2 << QList<int>{0} << u"Label17"_s << book::wrong;
    QTest::newRow("6.4 and, then or") << 2 << QList<int>{1, 2} << u"Label17"_s << book::right;
}

void TestChapter6::choices()
{
    QFETCH(int, group);
    QFETCH(QList<int>, items);
    QFETCH(QString, label);
    QFETCH(QString, verdict);
    for (int item : items)
        book::choose(book::group(page, group), item);
    QCOMPARE(book::labelText(page, qPrintable(label)), verdict);
    const char *other = group == 1 ? "Label17" : "Label14";
    QVERIFY(book::labelText(page, other).isEmpty());
}

void TestChapter6::shortForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("backwards"); // left with Shift+Tab instead of Tab
    QTest::addColumn<QString>("verdict");
    QTest::newRow("3") << u"3"_s << false << book::right;
    QTest::newRow("3, left with Shift+Tab") << u"3"_s << true << book::right;
    QTest::newRow("3 with a trailing blank") << u"3 "_s << false << book::wrong;
    QTest::newRow("3 with a leading blank") << u" 3"_s << false << book::wrong;
    QTest::newRow("printed number of the full form") << u"4"_s << false << book::wrong;
    QTest::newRow("the word") << u"три"_s << false << book::wrong;
    QTest::newRow("left empty") << QString() << false << book::wrong;
}

void TestChapter6::shortForm()
{
    QFETCH(QString, text);
    QFETCH(bool, backwards);
    QFETCH(QString, verdict);
    TEdit *edit = book::field(page, 2);
    book::typeInto(edit, text);
    if (backwards)
        book::backtab(edit);
    else
        book::tab(edit);
    // A verdict of its own, at once; the fragments' group is not touched.
    QCOMPARE(book::labelText(page, "Label15"), verdict);
    QVERIFY(book::labelText(page, "Label16").isEmpty());
}

void TestChapter6::fragments_data()
{
    // Every row fills Edit3 to Edit6 in tab order, then may retype one non-closing field
    // and leave it, and may leave the closing field once more.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("retyped");
    QTest::addColumn<QString>("retypedText");
    QTest::addColumn<bool>("closeAgain");
    QTest::addColumn<QString>("verdict");
    auto with = [](QStringList texts, int fieldNumber, const QString &text) {
        texts[fieldNumber - 3] = text;
        return texts;
    };
    QTest::newRow("what is printed") << printed << 0 << QString() << false << book::right;
    QTest::newRow("then skipped although a>0")
        << with(printed, 3, u"5"_s) << 0 << QString() << false << book::wrong;
    QTest::newRow("9 taken as even")
        << with(printed, 4, u"27"_s) << 0 << QString() << false << book::wrong;
    QTest::newRow("else taken although x<=y")
        << with(printed, 5, u"-2"_s) << 0 << QString() << false << book::wrong;
    QTest::newRow("58 div 10 taken above 6")
        << with(printed, 6, u"290"_s) << 0 << QString() << false << book::wrong;
    QTest::newRow("116 with a trailing blank")
        << with(printed, 6, u"116 "_s) << 0 << QString() << false << book::wrong;
    QTest::newRow("tabbed through empty")
        << QStringList(4) << 0 << QString() << false << book::wrong;
    QTest::newRow("Edit4 changed to 27 waits for the closing field")
        << printed << 4 << u"27"_s << false << book::right;
    QTest::newRow("Edit4 changed to 27 counts once the group closes")
        << printed << 4 << u"27"_s << true << book::wrong;
    QTest::newRow("wrong field put right counts once the group closes")
        << with(printed, 5, u"8"_s) << 5 << u"2"_s << true << book::right;
}

void TestChapter6::fragments()
{
    QFETCH(QStringList, texts);
    QFETCH(int, retyped);
    QFETCH(QString, retypedText);
    QFETCH(bool, closeAgain);
    QFETCH(QString, verdict);
    book::answerGroup(page, 3, texts, retyped, retypedText, closeAgain);
    QCOMPARE(book::labelText(page, "Label16"), verdict);
}

void TestChapter6::verdictWaitsForTheClosingField()
{
    fillFragments(printed.first(3));
    QVERIFY(book::labelText(page, "Label16").isEmpty());
    book::fill(book::field(page, 6), printed.at(3));
    QCOMPARE(book::labelText(page, "Label16"), book::right);
}

void TestChapter6::closingFieldLeftFirst()
{
    // The right texts stand in Edit3 to Edit5, but none of them has been left.
    for (int i = 0; i < 3; ++i)
        book::field(page, i + 3)->setText(printed.at(i));
    book::fill(book::field(page, 6), printed.at(3));
    QCOMPARE(book::labelText(page, "Label16"), book::wrong);
}

void TestChapter6::verdictsSurviveLeavingThePage()
{
    book::choose(book::group(page, 1), 3);
    // Edit2 belongs to no group: a wrong answer there leaves the fragments' verdict alone.
    book::fill(book::field(page, 2), u"4"_s);
    fillFragments(printed);
    book::choose(book::group(page, 2), 1);
    book::navigate(page, "Button2", 24);
    book::navigate(24, "Button1", page);
    book::navigate(page, "Button1", 22);
    book::navigate(22, "Button2", page);
    QCOMPARE(book::verdicts(page, {u"Label14"_s, u"Label15"_s, u"Label16"_s, u"Label17"_s}),
             (QStringList{book::right, book::wrong, book::right, book::wrong}));
    QCOMPARE(book::field(page, 6)->text(), printed.at(3));
    QCOMPARE(book::group(page, 2)->itemIndex(), 1);
}

QTEST_MAIN(TestChapter6)
#include "tst_chapter6.moc"
