// Chapter 5, the linear algorithm: the exercises of page 16, driven with real keys and clicks.

#include "frame/edit.h"
#include "frame/radiogroup.h"
#include "tests/support/book.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int page = 16;

// The stages of the resistor problem: output third, input first, the formula second.
const QStringList numbering{u"3"_s, u"1"_s, u"2"_s};

} // namespace

class TestChapter5 final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabOrder();

    void choices_data();
    void choices();

    void resistorStages_data();
    void resistorStages();
    void closingFieldLeftFirst();

    void verdictsSurviveLeavingThePage();
};

void TestChapter5::init()
{
    book::start();
    book::open(page);
}

void TestChapter5::cleanup()
{
    book::stop();
}

void TestChapter5::tabOrder()
{
    const QStringList tabStops{u"Button1"_s, u"Button2"_s, u"RadioGroup1"_s, u"RadioGroup2"_s,
                               u"Edit1"_s,   u"Edit2"_s,   u"Edit3"_s};
    QCOMPARE(book::focusName(book::focused(page)), tabStops.first());
    QCOMPARE(book::walkTabOrder(page, tabStops.first()), tabStops + QStringList{tabStops.first()});
}

void TestChapter5::choices_data()
{
    // Items clicked in turn in one group; the verdict of the last click stands.
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("5.1 width 4, two decimals") << 1 << QList<int>{2} << u"Label3"_s << book::right;
    QTest::newRow("5.1 width only") << 1 << QList<int>{0} << u"Label3"_s << book::wrong;
    QTest::newRow("5.1 point instead of colon") << 1 << QList<int>{1} << u"Label3"_s << book::wrong;
    QTest::newRow("5.1 no formatted output") << 1 << QList<int>{3} << u"Label3"_s << book::wrong;
    QTest::newRow("5.1 the key, then another item")
        << 1 << QList<int>{2, 0} << u"Label3"_s << book::wrong;
    QTest::newRow("5.1 another item, then the key")
        << 1 << QList<int>{3, 2} << u"Label3"_s << book::right;
    QTest::newRow("5.2 one under the other") << 2 << QList<int>{0} << u"Label6"_s << book::right;
    QTest::newRow("5.2 through a blank") << 2 << QList<int>{1} << u"Label6"_s << book::wrong;
    QTest::newRow("5.2 through a semicolon") << 2 << QList<int>{2} << u"Label6"_s << book::wrong;
}

void TestChapter5::choices()
{
    QFETCH(int, group);
    QFETCH(QList<int>, items);
    QFETCH(QString, label);
    QFETCH(QString, verdict);
    for (int item : items)
        book::choose(book::group(page, group), item);
    QCOMPARE(book::labelText(page, qPrintable(label)), verdict);
    // Each group writes its own label only.
    const char *other = group == 1 ? "Label6" : "Label3";
    QVERIFY(book::labelText(page, other).isEmpty());
}

void TestChapter5::resistorStages_data()
{
    // Every row fills Edit1 to Edit3 in tab numbering, then may retype one non-closing field
    // and leave it, and may leave the closing field once more.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("retyped");
    QTest::addColumn<QString>("retypedText");
    QTest::addColumn<bool>("closeAgain");
    QTest::addColumn<QString>("verdict");
    auto with = [](QStringList texts, int fieldNumber, const QString &text) {
        texts[fieldNumber - 1] = text;
        return texts;
    };
    QTest::newRow("input, formula, output") << numbering << 0 << QString() << false << book::right;
    QTest::newRow("numbered as listed")
        << QStringList{u"1"_s, u"2"_s, u"3"_s} << 0 << QString() << false << book::wrong;
    QTest::newRow("leading blank")
        << with(numbering, 1, u" 3"_s) << 0 << QString() << false << book::wrong;
    QTest::newRow("trailing blank")
        << with(numbering, 1, u"3 "_s) << 0 << QString() << false << book::wrong;
    QTest::newRow("with a point") << with(numbering, 1, u"3."_s) << 0 << QString() << false
                                  << book::wrong;
    QTest::newRow("wrong closing field")
        << with(numbering, 3, u"3"_s) << 0 << QString() << false << book::wrong;
    QTest::newRow("tabbed through empty")
        << QStringList(3) << 0 << QString() << false << book::wrong;
    QTest::newRow("corrected field waits for the closing field")
        << numbering << 1 << u"2"_s << false << book::right;
    QTest::newRow("corrected field counts once the group closes")
        << numbering << 1 << u"2"_s << true << book::wrong;
    QTest::newRow("wrong field put right counts once the group closes")
        << with(numbering, 2, u"3"_s) << 2 << u"1"_s << true << book::right;
}

void TestChapter5::resistorStages()
{
    QFETCH(QStringList, texts);
    QFETCH(int, retyped);
    QFETCH(QString, retypedText);
    QFETCH(bool, closeAgain);
    QFETCH(QString, verdict);
    book::answerGroup(page, 1, texts, retyped, retypedText, closeAgain);
    QCOMPARE(book::labelText(page, "Label12"), verdict);
}

void TestChapter5::closingFieldLeftFirst()
{
    // The right texts stand in Edit1 and Edit2, but neither has been left.
    book::field(page, 1)->setText(numbering.at(0));
    book::field(page, 2)->setText(numbering.at(1));
    book::fill(book::field(page, 3), numbering.at(2));
    QCOMPARE(book::labelText(page, "Label12"), book::wrong);
}

void TestChapter5::verdictsSurviveLeavingThePage()
{
    book::fillFields(page, 1, numbering);
    book::choose(book::group(page, 1), 2);
    book::choose(book::group(page, 2), 1);
    // On to the tasks and back, then back to the example and forward again.
    book::navigate(page, "Button2", 17);
    book::navigate(17, "Button1", page);
    book::navigate(page, "Button1", 21);
    book::navigate(21, "Button2", page);
    QCOMPARE(book::verdicts(page, {u"Label3"_s, u"Label6"_s, u"Label12"_s}),
             (QStringList{book::right, book::wrong, book::right}));
    QCOMPARE(book::field(page, 1)->text(), numbering.at(0));
    QCOMPARE(book::group(page, 2)->itemIndex(), 1);
}

QTEST_MAIN(TestChapter5)
#include "tst_chapter5.moc"
