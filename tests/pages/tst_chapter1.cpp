// Page 3, program structure: how its number checks read the fields, and a field left by the
// click on Forward. The cases every exercise shares are tst_exercises.

#include "frame/edit.h"
#include "frame/radiogroup.h"
#include "tests/support/book.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int page = 3;
using book::right;
using book::wrong;

TEdit *field(int i)
{
    return book::field(page, i);
}

// Fills Edit1 to Edit6 in tab order, leaving each with Tab.
void fillBlocks(const QStringList &texts)
{
    book::fillFields(page, 1, texts);
}

// One keystroke into Edit7: a character, or Backspace for '\b'.
void press(TEdit *edit, QChar key)
{
    if (key == u'\b')
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, QString(key));
}

const QStringList rightBlocks{u"4"_s, u"6"_s, u"1"_s, u"3"_s, u"5"_s, u"2"_s};

} // namespace

class TestChapter1 final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { book::stop(); }

    void blocksShowNothingUntilAllSixHoldNumbers();
    void letterInEmptyHeaderFieldShowsNothing();

    void blockOrder_data();
    void blockOrder();

    void headerFieldOnEveryChange_data();
    void headerFieldOnEveryChange();

    void answersSurviveLeavingThePage();
};

void TestChapter1::init()
{
    book::start();
    book::open(page);
}

void TestChapter1::blocksShowNothingUntilAllSixHoldNumbers()
{
    book::fill(field(1), u"4"_s);
    QCOMPARE(book::labelText(page, "Label16"), QString());
    fillBlocks({u"4"_s, u"6"_s, u"1"_s, u"3"_s, u"5"_s});
    QCOMPARE(book::labelText(page, "Label16"), QString());
}

void TestChapter1::letterInEmptyHeaderFieldShowsNothing()
{
    book::typeInto(field(7), u"a"_s);
    QCOMPARE(book::labelText(page, "Label3"), QString());
    QTest::keyClick(field(7), Qt::Key_Backspace);
    QCOMPARE(book::labelText(page, "Label3"), QString());
}

void TestChapter1::blockOrder_data()
{
    // The six blocks are filled in tab order; then one field is retyped and left.
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<int>("retyped");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("right order") << rightBlocks << 0 << QString() << right;
    QTest::newRow("numbered top to bottom")
        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s} << 0 << QString() << wrong;
    QTest::newRow("zero, sign and leading blank read as numbers")
        << QStringList{u"04"_s, u"+6"_s, u"  1"_s, u"3"_s, u"5"_s, u"2"_s} << 0 << QString()
        << right;
    QTest::newRow("changing a middle field turns the verdict at once")
        << rightBlocks << 3 << u"2"_s << wrong;
    QTest::newRow("correcting the first field turns it back")
        << QStringList{u"1"_s, u"6"_s, u"1"_s, u"3"_s, u"5"_s, u"2"_s} << 1 << u"4"_s << right;
    QTest::newRow("trailing blank is not a number: verdict kept")
        << QStringList{u"1"_s, u"6"_s, u"1"_s, u"3"_s, u"5"_s, u"2"_s} << 1 << u"4 "_s << wrong;
    QTest::newRow("letters are not a number: verdict kept")
        << rightBlocks << 4 << u"abc"_s << right;
    QTest::newRow("emptied field: verdict kept") << rightBlocks << 6 << QString() << right;
}

void TestChapter1::blockOrder()
{
    QFETCH(QStringList, blocks);
    QFETCH(int, retyped);
    QFETCH(QString, text);
    QFETCH(QString, verdict);
    fillBlocks(blocks);
    if (retyped > 0)
        book::fill(field(retyped), text);
    QCOMPARE(book::labelText(page, "Label16"), verdict);
}

void TestChapter1::headerFieldOnEveryChange_data()
{
    // Keys typed into the emptied Edit7 ('\b' is Backspace) and the verdict after each one.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("verdicts");
    QTest::newRow("1, 12, back to 1, emptied")
        << u"12\b\b"_s << QStringList{right, wrong, right, right};
    QTest::newRow("letter after a number keeps its verdict")
        << u"1x\b"_s << QStringList{right, right, right};
    QTest::newRow("leading blank and sign read")
        << u"0\b +1"_s << QStringList{wrong, wrong, wrong, wrong, right};
}

void TestChapter1::headerFieldOnEveryChange()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, verdicts);
    TEdit *edit = field(7);
    book::typeInto(edit, QString());
    QStringList shown;
    for (QChar key : keys) {
        press(edit, key);
        shown << book::labelText(page, "Label3");
    }
    QCOMPARE(shown, verdicts);
}

void TestChapter1::answersSurviveLeavingThePage()
{
    book::choose(book::group(page, 1), 1);
    fillBlocks({u"4"_s, u"6"_s, u"1"_s, u"3"_s, u"5"_s, u"3"_s});
    QCOMPARE(book::labelText(page, "Label16"), wrong);
    book::typeInto(field(7), u"1"_s);
    // The last block is corrected but not left: the Forward button's click leaves it.
    book::typeInto(field(6), u"2"_s);
    book::navigate(page, "Button2", 4);

    book::open(page);
    QCOMPARE(book::labelText(page, "Label16"), right);
    QCOMPARE(book::labelText(page, "Label15"), right);
    QCOMPARE(book::labelText(page, "Label3"), right);
    QCOMPARE(book::group(page, 1)->itemIndex(), 1);
    QStringList texts;
    for (int i = 1; i <= 7; ++i)
        texts << field(i)->text();
    QCOMPARE(texts, rightBlocks + QStringList{u"1"_s});
}

QTEST_MAIN(TestChapter1)
#include "tst_chapter1.moc"
