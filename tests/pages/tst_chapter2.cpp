// Chapter 2, data types: the exercises of pages 6 and 7, driven with real keys and clicks.

#include "frame/edit.h"
#include "frame/radiogroup.h"
#include "tests/support/book.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using book::group;
using book::right;
using book::wrong;

TEdit *field(int i)
{
    return book::field(7, i);
}

void fillTypes(const QStringList &texts)
{
    book::fillFields(7, 1, texts);
}

QStringList page6Verdicts()
{
    return book::verdicts(6, {u"Label3"_s, u"Label6"_s, u"Label9"_s});
}

const QStringList tabStops6{u"Button1"_s, u"Button2"_s, u"RadioGroup1"_s, u"RadioGroup2"_s,
                            u"RadioGroup3"_s};
const QStringList tabStops7{u"Button1"_s, u"Button2"_s, u"Edit1"_s, u"Edit2"_s,      u"Edit3"_s,
                            u"Edit4"_s,   u"Edit5"_s,   u"Edit6"_s, u"RadioGroup1"_s};
const QStringList rightTypes{u"real"_s,    u"char"_s, u"integer"_s,
                             u"boolean"_s, u"byte"_s, u"real"_s};

} // namespace

class TestChapter2 final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void firstControl_data();
    void firstControl();
    void oneChoiceRefreshesAllThreeVerdicts();
    void closingFieldLeftFirst();

    void tabOrder_data();
    void tabOrder();

    void choicesOfPage6_data();
    void choicesOfPage6();

    void typeNames_data();
    void typeNames();
    void correctedFieldCountsWhenClosingFieldIsLeft();

    void sameOrDifferentTypes_data();
    void sameOrDifferentTypes();

    void answersSurviveLeavingThePages();
};

void TestChapter2::firstControl_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("first");
    QTest::newRow("page 6") << 6 << tabStops6.first();
    QTest::newRow("page 7") << 7 << tabStops7.first();
}

void TestChapter2::firstControl()
{
    QFETCH(int, page);
    QFETCH(QString, first);
    book::open(page);
    QCOMPARE(book::focusName(book::focused(page)), first);
}

void TestChapter2::oneChoiceRefreshesAllThreeVerdicts()
{
    book::open(6);
    book::choose(group(6, 1), 2);
    QCOMPARE(page6Verdicts(), (QStringList{right, wrong, wrong}));
    book::choose(group(6, 3), 0);
    QCOMPARE(page6Verdicts(), (QStringList{right, wrong, right}));
}

void TestChapter2::closingFieldLeftFirst()
{
    book::open(7);
    // Every answer right, but the closing field is left before the others.
    book::fill(field(6), u"real"_s);
    QCOMPARE(book::labelText(7, "Label1"), wrong);
    for (int i = 1; i <= 5; ++i)
        book::fill(field(i), rightTypes.at(i - 1));
    QCOMPARE(book::labelText(7, "Label1"), wrong);
    // Leaving it once more counts the others.
    QTest::mouseClick(field(6), Qt::LeftButton);
    book::tab(field(6));
    QCOMPARE(book::labelText(7, "Label1"), right);
}

void TestChapter2::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("page 6") << 6 << tabStops6;
    QTest::newRow("page 7") << 7 << tabStops7;
}

void TestChapter2::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, stops);
    book::open(page);
    QCOMPARE(book::walkTabOrder(page, stops.first()), stops + QStringList{stops.first()});
}

void TestChapter2::choicesOfPage6_data()
{
    // The items chosen in RadioGroup1 to RadioGroup3, in this order.
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("verdicts");
    QTest::newRow("all three right") << QList<int>{2, 3, 0} << QStringList{right, right, right};
    QTest::newRow("whole-number operations")
        << QList<int>{0, 3, 0} << QStringList{wrong, right, right};
    QTest::newRow("types that do not hold 0..126")
        << QList<int>{2, 0, 0} << QStringList{right, wrong, right};
    QTest::newRow("char and := in const")
        << QList<int>{2, 2, 1} << QStringList{right, wrong, wrong};
    QTest::newRow("subtraction, real, colon after const")
        << QList<int>{3, 1, 2} << QStringList{wrong, wrong, wrong};
    QTest::newRow("typed constants") << QList<int>{2, 3, 3} << QStringList{right, right, wrong};
}

void TestChapter2::choicesOfPage6()
{
    QFETCH(QList<int>, items);
    QFETCH(QStringList, verdicts);
    book::open(6);
    for (int i = 0; i < items.size(); ++i)
        book::choose(group(6, i + 1), items.at(i));
    QCOMPARE(page6Verdicts(), verdicts);
}

void TestChapter2::typeNames_data()
{
    // Edit1 to Edit6 filled in tab order and left with Tab; the last exit writes the verdict.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("lower case") << rightTypes << right;
    QTest::newRow("capitals, single in the first row")
        << QStringList{u"Single"_s, u"Char"_s, u"Integer"_s, u"Boolean"_s, u"Byte"_s, u"Real"_s}
        << right;
    QTest::newRow("upper case") << QStringList{u"SINGLE"_s,  u"CHAR"_s, u"INTEGER"_s,
                                               u"BOOLEAN"_s, u"BYTE"_s, u"REAL"_s}
                                << right;
    QTest::newRow("mixed spellings")
        << QStringList{u"REAL"_s, u"char"_s, u"Integer"_s, u"BOOLEAN"_s, u"byte"_s, u"Real"_s}
        << right;
    QTest::newRow("single only in the first row")
        << QStringList{u"real"_s, u"char"_s, u"integer"_s, u"boolean"_s, u"byte"_s, u"single"_s}
        << wrong;
    QTest::newRow("rEAL is no spelling of real")
        << QStringList{u"rEAL"_s, u"char"_s, u"integer"_s, u"boolean"_s, u"byte"_s, u"real"_s}
        << wrong;
    QTest::newRow("trailing blank")
        << QStringList{u"real"_s, u"char"_s, u"integer "_s, u"boolean"_s, u"byte"_s, u"real"_s}
        << wrong;
    QTest::newRow("leading blank")
        << QStringList{u"real"_s, u"char"_s, u"integer"_s, u"boolean"_s, u" byte"_s, u"real"_s}
        << wrong;
    QTest::newRow("Cyrillic с in char")
        << QStringList{u"real"_s, u"\u0441har"_s, u"integer"_s, u"boolean"_s, u"byte"_s, u"real"_s}
        << wrong;
    QTest::newRow("Cyrillic е in real, closing field")
        << QStringList{u"real"_s, u"char"_s, u"integer"_s, u"boolean"_s, u"byte"_s, u"r\u0435al"_s}
        << wrong;
    QTest::newRow("other types that would also do")
        << QStringList{u"real"_s, u"char"_s, u"integer"_s, u"boolean"_s, u"shortint"_s, u"real"_s}
        << wrong;
    QTest::newRow("one field empty")
        << QStringList{u"real"_s, u"char"_s, u"integer"_s, QString(), u"byte"_s, u"real"_s}
        << wrong;
}

void TestChapter2::typeNames()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, verdict);
    book::open(7);
    fillTypes(texts);
    QCOMPARE(book::labelText(7, "Label1"), verdict);
}

void TestChapter2::correctedFieldCountsWhenClosingFieldIsLeft()
{
    book::open(7);
    fillTypes(rightTypes);
    QCOMPARE(book::labelText(7, "Label1"), right);
    book::fill(field(2), u"string"_s);
    QCOMPARE(book::labelText(7, "Label1"), right);
    QTest::mouseClick(field(6), Qt::LeftButton);
    book::tab(field(6));
    QCOMPARE(book::labelText(7, "Label1"), wrong);
}

void TestChapter2::sameOrDifferentTypes_data()
{
    // Items clicked in turn, and the verdict after each.
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("verdicts");
    QTest::newRow("different types") << QList<int>{1} << QStringList{right};
    QTest::newRow("one type") << QList<int>{0} << QStringList{wrong};
    QTest::newRow("different types after one type")
        << QList<int>{0, 1} << QStringList{wrong, right};
}

void TestChapter2::sameOrDifferentTypes()
{
    QFETCH(QList<int>, items);
    QFETCH(QStringList, verdicts);
    book::open(7);
    QStringList shown;
    for (int item : items) {
        book::choose(group(7, 1), item);
        shown << book::labelText(7, "Label2");
    }
    QCOMPARE(shown, verdicts);
}

void TestChapter2::answersSurviveLeavingThePages()
{
    book::open(6);
    for (int i : {1, 2, 3})
        book::choose(group(6, i), QList<int>{2, 3, 0}.at(i - 1));
    book::navigate(6, "Button2", 7);

    book::choose(group(7, 1), 1);
    // The closing field holds a right answer but is not left: the Back button's click leaves it.
    fillTypes(rightTypes.mid(0, 5));
    book::typeInto(field(6), u"Real"_s);
    QCOMPARE(book::labelText(7, "Label1"), QString());
    book::navigate(7, "Button1", 6);
    QCOMPARE(page6Verdicts(), (QStringList{right, right, right}));
    QCOMPARE(group(6, 2)->itemIndex(), 3);

    book::navigate(6, "Button2", 7);
    QCOMPARE(book::labelText(7, "Label1"), right);
    QCOMPARE(book::labelText(7, "Label2"), right);
    QCOMPARE(field(6)->text(), u"Real"_s);
}

QTEST_MAIN(TestChapter2)
#include "tst_chapter2.moc"
