/*
 * Checks the answer-checking functions of the checking namespace: reading typed integers, exact
 * text matching, and the verdicts for grouped fields, single choices, number lists and check box
 * patterns. The cases are tables: a slot whose name ends in _data declares typed columns and adds
 * named rows, and Qt Test then runs the slot of the same name once per row, which fetches the
 * columns, calls the function and compares. Verdicts are compared with two shared constants
 * written as code points. The check box case needs state, so it replays clicks on a small model of
 * a page before asking for the verdict.
 */
#include "checking/checks.h"

#include <QTest>

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The verdict texts spelt as code points, so that a look-alike Latin letter
// typed into the module's source cannot pass unnoticed.
const QString right = QString::fromUtf16(u"\u0432\u0435\u0440\u043d\u043e");
// Two words joined by an ordinary space, U+0020. A non-breaking space or a doubled one in the
// module's text would make the comparison fail.
const QString wrong = QString::fromUtf16(u"\u043d\u0435\u0020\u0432\u0435\u0440\u043d\u043e");

// Six check boxes as a page holds them: a click toggles the tick and the
// box's handler sets its flag from the tick.
struct Boxes
{
    // Empty braces start every box unticked with flag 0, so a box that is never clicked counts as
    // unticked in the pattern.
    std::array<bool, 6> ticked{};
    std::array<qint32, 6> flags{};

    // The index is 0-based and must lie in 0 to 5, because the array access does not check it. The
    // tick has to be toggled before the flag is set: the flag follows the new state, so a second
    // click on the same box takes the first one back.
    void click(int box)
    {
        ticked[box] = !ticked[box];
        flags[box] = checking::boxFlag(ticked[box]);
    }
    // Hands over the flags in box order, so entry i of the pattern speaks for box i. The flags are
    // only read, so asking for the verdict does not change the boxes.
    QString panelClick(std::initializer_list<qint32> pattern) const
    {
        return checking::patternVerdict(
            {flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]}, pattern);
    }
};

} // namespace

// Qt Test finds the private slots by name through the moc output and runs them in the order
// declared. A data slot must keep the exact name of its test plus _data, or the test runs without
// its rows. The column names and types must also agree with the QFETCH lines.
class TestChecks final : public QObject
{
    Q_OBJECT

private slots:
    void verdictTexts();

    void readInteger_data();
    void readInteger();

    void matches_data();
    void matches();

    void matchesAnySpellings_data();
    void matchesAnySpellings();

    void groupedFields_data();
    void groupedFields();

    void choiceVerdict_data();
    void choiceVerdict();

    void numberVerdict_data();
    void numberVerdict();

    void checkBoxPattern_data();
    void checkBoxPattern();
};

void TestChecks::verdictTexts()
{
    QCOMPARE(checking::verdict(true), right);
    QCOMPARE(checking::verdict(false), wrong);
}

// Rows marked unreadable carry 0 only to fill the value column; the test does not compare it.
void TestChecks::readInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<qint32>("value");

    QTest::newRow("plain digit") << u"4"_s << true << 4;
    QTest::newRow("zero") << u"0"_s << true << 0;
    // Blanks and tabs are accepted in front of the number but not behind it. The later rows for a
    // newline and a non-breaking space show that other white space is refused even in front.
    QTest::newRow("leading blank") << u" 4"_s << true << 4;
    QTest::newRow("leading blanks and tabs") << u" \t \t12"_s << true << 12;
    QTest::newRow("trailing blank") << u"4 "_s << false << 0;
    QTest::newRow("leading zero") << u"04"_s << true << 4;
    QTest::newRow("plus sign") << u"+4"_s << true << 4;
    QTest::newRow("minus sign") << u"-17"_s << true << -17;
    QTest::newRow("blank tab minus zero") << u" \t-0"_s << true << 0;
    QTest::newRow("sign alone") << u"+"_s << false << 0;
    QTest::newRow("minus alone") << u"-"_s << false << 0;
    QTest::newRow("blank after sign") << u"- 4"_s << false << 0;
    QTest::newRow("two signs") << u"--4"_s << false << 0;
    QTest::newRow("blank between digits") << u"1 2"_s << false << 0;
    QTest::newRow("letters") << u"abc"_s << false << 0;
    QTest::newRow("digit then letter") << u"4a"_s << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("blanks only") << u"  \t"_s << false << 0;
    QTest::newRow("decimal point") << u"3.0"_s << false << 0;
    QTest::newRow("trailing full stop") << u"12."_s << false << 0;
    QTest::newRow("full stop alone") << u"."_s << false << 0;
    QTest::newRow("sign and full stop") << u"-."_s << false << 0;
    QTest::newRow("hex then full stop") << u"$1F."_s << false << 0;

    QTest::newRow("int32 minimum")
        << u"-2147483648"_s << true << std::numeric_limits<qint32>::min();
    QTest::newRow("int32 maximum") << u"2147483647"_s << true << std::numeric_limits<qint32>::max();
    // 2147483648 is one more than 32 bits signed can hold. It must be refused, not wrapped round
    // to the minimum.
    QTest::newRow("one past maximum") << u"2147483648"_s << false << 0;
    QTest::newRow("one past minimum") << u"-2147483649"_s << false << 0;
    QTest::newRow("far past 64 bits") << u"123456789012345678901234567890"_s << false << 0;
    // The limit is on the value, not on the length of the text: this long string of digits reads
    // as 42, while the row above is refused for its size.
    QTest::newRow("many leading zeros") << u"0000000000000000000000042"_s << true << 42;

    QTest::newRow("dollar hex maximum")
        << u"$7FFFFFFF"_s << true << std::numeric_limits<qint32>::max();
    // Hex digits are not taken as a bit pattern: $80000000 means 2147483648, which is too large,
    // and not the negative number with those bits. With a minus sign in front, as in the next row,
    // the same digits give exactly the minimum, so the sign must count in the range check.
    QTest::newRow("dollar hex one past maximum") << u"$80000000"_s << false << 0;
    QTest::newRow("negative dollar hex minimum")
        << u"-$80000000"_s << true << std::numeric_limits<qint32>::min();
    QTest::newRow("dollar hex lower case") << u"$ff"_s << true << 255;
    QTest::newRow("x prefix") << u"x1F"_s << true << 31;
    QTest::newRow("X prefix") << u"X1f"_s << true << 31;
    QTest::newRow("0x prefix") << u"0x1F"_s << true << 31;
    // The sign comes before the prefix: -0X10 is minus 16. A sign after the prefix, as in $-5, is
    // refused.
    QTest::newRow("0X prefix with sign") << u"-0X10"_s << true << -16;
    QTest::newRow("0x alone") << u"0x"_s << false << 0;
    QTest::newRow("dollar alone") << u"$"_s << false << 0;
    QTest::newRow("sign after prefix") << u"$-5"_s << false << 0;
    QTest::newRow("hex letter past f") << u"$1G"_s << false << 0;
    QTest::newRow("hex letter without prefix") << u"1F"_s << false << 0;
    // The percent sign marks base 2, so 101 is 4 + 1 = 5. The ampersand below marks base 8, so 17
    // is 8 + 7 = 15. A digit outside the base makes the whole text unreadable.
    QTest::newRow("binary") << u"%101"_s << true << 5;
    QTest::newRow("binary with non-binary digit") << u"%102"_s << false << 0;
    QTest::newRow("octal") << u"&17"_s << true << 15;
    QTest::newRow("octal with 8") << u"&8"_s << false << 0;
    QTest::newRow("octal alone") << u"&"_s << false << 0;

    QTest::newRow("leading newline") << u"\n4"_s << false << 0;
    QTest::newRow("leading non-breaking space") << QString::fromUtf16(u"\u00a04") << false << 0;
    // This and the next row are digits by Unicode's reckoning, so a reader built on a general
    // Unicode digit test would accept them. Only ASCII digits may count.
    QTest::newRow("full-width digit") << QString::fromUtf16(u"\uff14") << false << 0;
    QTest::newRow("arabic-indic digit") << QString::fromUtf16(u"\u0664") << false << 0;
    QTest::newRow("cyrillic letters") << u"четыре"_s << false << 0;
    QTest::newRow("hex with cyrillic look-alike a") << QString::fromUtf16(u"$\u0430") << false << 0;
    QTest::newRow("hex with cyrillic look-alike x")
        << QString::fromUtf16(u"\u04451F") << false << 0;
}

void TestChecks::readInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(qint32, value);

    const std::optional<qint32> number = checking::readInteger(text);
    // QCOMPARE leaves the function on a mismatch, so the line below dereferences the optional only
    // when it really holds a number.
    QCOMPARE(number.has_value(), readable);
    if (readable)
        QCOMPARE(*number, value);
}

void TestChecks::matches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same text") << u"real"_s << u"real"_s << true;
    QTest::newRow("trailing blank") << u"3 "_s << u"3"_s << false;
    QTest::newRow("leading blank") << u" 3"_s << u"3"_s << false;
    QTest::newRow("leading zero") << u"03"_s << u"3"_s << false;
    QTest::newRow("decimal form") << u"3.0"_s << u"3"_s << false;
    QTest::newRow("capital first letter") << u"Real"_s << u"real"_s << false;
    QTest::newRow("latin c for cyrillic es") << u"c"_s << QString::fromUtf16(u"\u0441") << false;
    QTest::newRow("cyrillic es for latin c") << QString::fromUtf16(u"\u0441") << u"c"_s << false;
    // The E in the key is the Cyrillic letter U+0415, while the typed one is Latin. They look
    // alike, yet the texts must not match, since the comparison goes by code unit.
    QTest::newRow("latin E in exponent")
        << u"-3.2E-6"_s << QString::fromUtf16(u"-3.2\u0415-6") << false;
    // The letter is typed as a base letter plus a combining breve, while the key has the single
    // code point. Unicode treats the two as equivalent, so this row fails if the text is ever
    // normalised before comparing.
    QTest::newRow("decomposed letter")
        << QString::fromUtf16(u"\u0438\u0306") << QString::fromUtf16(u"\u0439") << false;
    QTest::newRow("prefix of key") << u"rea"_s << u"real"_s << false;
    QTest::newRow("empty against key") << QString() << u"real"_s << false;
    QTest::newRow("empty against empty key") << u""_s << QString() << false;
}

void TestChecks::matches()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(bool, equal);

    QCOMPARE(checking::matches(text, key), equal);
    // The flag must follow the same rule as matches(), as 1 or 0, because groups add these numbers
    // up.
    QCOMPARE(checking::flag(text, key), equal ? 1 : 0);
}

void TestChecks::matchesAnySpellings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("firstFieldAccepts");
    QTest::addColumn<bool>("lastFieldAccepts");

    QTest::newRow("lower case") << u"real"_s << true << true;
    QTest::newRow("capital first") << u"Real"_s << true << true;
    QTest::newRow("upper case") << u"REAL"_s << true << true;
    // Only the listed spellings count. A comparison that ignores case would wrongly accept this
    // row and the next.
    QTest::newRow("mixed case") << u"rEAL"_s << false << false;
    QTest::newRow("other mix") << u"ReAl"_s << false << false;
    QTest::newRow("blank before") << u" real"_s << false << false;
    QTest::newRow("blank after") << u"real "_s << false << false;
    QTest::newRow("single, lower case") << u"single"_s << true << false;
    QTest::newRow("single, capital first") << u"Single"_s << true << false;
    QTest::newRow("single, mixed case") << u"sINGLE"_s << false << false;
    QTest::newRow("empty") << QString() << false << false;
}

void TestChecks::matchesAnySpellings()
{
    QFETCH(QString, text);
    QFETCH(bool, firstFieldAccepts);
    QFETCH(bool, lastFieldAccepts);

    // The type-name exercise: the first field takes real or single, the last one
    // real only, each in three spellings.
    const auto firstKeys = {u"real"_s, u"single"_s, u"Real"_s, u"Single"_s, u"REAL"_s, u"SINGLE"_s};
    // With auto, the braces give a std::initializer_list of QString, whose backing array lives as
    // long as the variable. That is why each list can safely be passed to both calls below.
    const auto lastKeys = {u"real"_s, u"Real"_s, u"REAL"_s};
    QCOMPARE(checking::matchesAny(text, firstKeys), firstFieldAccepts);
    QCOMPARE(checking::flag(text, firstKeys), firstFieldAccepts ? 1 : 0);
    QCOMPARE(checking::matchesAny(text, lastKeys), lastFieldAccepts);
    QCOMPARE(checking::flag(text, lastKeys), lastFieldAccepts ? 1 : 0);
}

void TestChecks::groupedFields_data()
{
    QTest::addColumn<QList<QString>>("texts");
    QTest::addColumn<qint32>("expectedTotal");
    QTest::addColumn<QString>("expectedVerdict");

    // Keys of a four-field group: the fields are left in order, the last one closes.
    QTest::newRow("all right") << QList<QString>{u"a"_s, u"b"_s, u"c"_s, u"d"_s} << 4 << right;
    QTest::newRow("one wrong") << QList<QString>{u"a"_s, u"x"_s, u"c"_s, u"d"_s} << 3 << wrong;
    // A capital D does not match the key d, so the flags are 1, 1, 1, 0: the total is 3 and the
    // verdict is wrong.
    QTest::newRow("closing field wrong")
        << QList<QString>{u"a"_s, u"b"_s, u"c"_s, u"D"_s} << 3 << wrong;
    QTest::newRow("tabbed through empty") << QList<QString>{{}, {}, {}, {}} << 0 << wrong;
    QTest::newRow("only closing field right") << QList<QString>{{}, {}, {}, u"d"_s} << 1 << wrong;
}

void TestChecks::groupedFields()
{
    QFETCH(QList<QString>, texts);
    QFETCH(qint32, expectedTotal);
    QFETCH(QString, expectedVerdict);

    const qint32 m1 = checking::flag(texts[0], u"a"_s);
    const qint32 m2 = checking::flag(texts[1], u"b"_s);
    const qint32 m3 = checking::flag(texts[2], u"c"_s);
    const qint32 m4 = checking::flag(texts[3], u"d"_s);
    // No row expects -1, so a total that groupVerdict() failed to write would show up. The verdict
    // has to be compared first, because that call is what fills m.
    qint32 m = -1;
    QCOMPARE(checking::groupVerdict({m1, m2, m3, m4}, m), expectedVerdict);
    QCOMPARE(m, expectedTotal);
}

void TestChecks::choiceVerdict_data()
{
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("key chosen") << 2 << 2 << right;
    QTest::newRow("first item is key") << 0 << 0 << right;
    QTest::newRow("other item") << 1 << 2 << wrong;
    QTest::newRow("nothing chosen") << -1 << 0 << wrong;
    // An index of -1 means no item is chosen, and that is wrong even when the key is also -1.
    // Comparing the two numbers alone would call it right.
    QTest::newRow("nothing chosen, key -1") << -1 << -1 << wrong;
}

void TestChecks::choiceVerdict()
{
    QFETCH(int, itemIndex);
    QFETCH(int, key);
    QFETCH(QString, expected);

    QCOMPARE(checking::choiceVerdict(itemIndex, key), expected);
}

void TestChecks::numberVerdict_data()
{
    QTest::addColumn<QList<QString>>("texts");
    QTest::addColumn<QList<qint32>>("key");
    // An empty optional means no verdict at all, which is different from the wrong verdict: it is
    // expected when a field cannot be read as an integer.
    QTest::addColumn<std::optional<QString>>("expected");

    const QList<qint32> order{4, 6, 1, 3, 5, 2};
    QTest::newRow("right order") << QList<QString>{u"4"_s, u"6"_s, u"1"_s, u"3"_s, u"5"_s, u"2"_s}
                                 << order << std::optional<QString>(right);
    // Fields are compared as numbers, not as text: $5 is hex 5 and %10 is binary 2, so the six
    // fields still read 4, 6, 1, 3, 5, 2.
    QTest::newRow("right order, other spellings")
        << QList<QString>{u"04"_s, u"+6"_s, u"  1"_s, u"\t3"_s, u"$5"_s, u"%10"_s} << order
        << std::optional<QString>(right);
    QTest::newRow("other order") << QList<QString>{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}
                                 << order << std::optional<QString>(wrong);
    QTest::newRow("one field changed")
        << QList<QString>{u"4"_s, u"6"_s, u"2"_s, u"3"_s, u"5"_s, u"2"_s} << order
        << std::optional<QString>(wrong);
    QTest::newRow("others still empty")
        << QList<QString>{u"4"_s, {}, {}, {}, {}, {}} << order << std::optional<QString>();
    QTest::newRow("trailing blank")
        << QList<QString>{u"4 "_s, u"6"_s, u"1"_s, u"3"_s, u"5"_s, u"2"_s} << order
        << std::optional<QString>();
    // The first five fields are right and only the last is unreadable, so an early answer after
    // the matching fields would be caught here.
    QTest::newRow("letters in last field")
        << QList<QString>{u"4"_s, u"6"_s, u"1"_s, u"3"_s, u"5"_s, u"b"_s} << order
        << std::optional<QString>();

    const QList<qint32> one{1};
    QTest::newRow("single field right")
        << QList<QString>{u"1"_s} << one << std::optional<QString>(right);
    // The whole number 12 is compared with 1; a match on the first digit is not enough.
    QTest::newRow("single field wrong")
        << QList<QString>{u"12"_s} << one << std::optional<QString>(wrong);
    QTest::newRow("single field empty")
        << QList<QString>{QString()} << one << std::optional<QString>();
    QTest::newRow("single field letter")
        << QList<QString>{u"a"_s} << one << std::optional<QString>();
}

void TestChecks::numberVerdict()
{
    QFETCH(QList<QString>, texts);
    QFETCH(QList<qint32>, key);
    QFETCH(std::optional<QString>, expected);

    QCOMPARE(checking::numberVerdict(texts, key), expected);
}

void TestChecks::checkBoxPattern_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("expected");

    // Boxes 2, 3 and 5 must be ticked, 1, 4 and 6 must stay unticked (0-based below).
    QTest::newRow("nothing clicked") << QList<int>{} << wrong;
    QTest::newRow("right boxes ticked") << QList<int>{1, 2, 4} << right;
    QTest::newRow("right boxes, other order") << QList<int>{4, 1, 2} << right;
    QTest::newRow("one right box missing") << QList<int>{1, 2} << wrong;
    QTest::newRow("one wrong box ticked too") << QList<int>{1, 2, 4, 5} << wrong;
    // Box 0 is clicked twice and ends unticked, so only the final state counts and not the history
    // of clicks.
    QTest::newRow("wrong box ticked then unticked") << QList<int>{1, 2, 4, 0, 0} << right;
    QTest::newRow("wrong box unticked first, then right boxes")
        << QList<int>{3, 3, 1, 2, 4} << right;
    // Box 2 is clicked three times and ends ticked, but box 4 is clicked twice and ends unticked,
    // so a required tick is missing.
    QTest::newRow("right box clicked twice") << QList<int>{1, 2, 4, 2, 2, 4} << wrong;
    QTest::newRow("right box unticked and ticked again") << QList<int>{1, 2, 4, 2, 2} << right;
    QTest::newRow("all boxes ticked") << QList<int>{0, 1, 2, 3, 4, 5} << wrong;
}

void TestChecks::checkBoxPattern()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, expected);

    // A new set of boxes for each row, so no ticks carry over from the row before.
    Boxes boxes;
    for (int box : clicks)
        boxes.click(box);
    // The ones stand at indexes 1, 2 and 4, which are boxes 2, 3 and 5 counted from one.
    QCOMPARE(boxes.panelClick({0, 1, 1, 0, 1, 0}), expected);
}

// Runs the tests without creating an application object, which is enough for plain strings and
// numbers. A case that needs widgets or an event loop would need another main macro.
QTEST_APPLESS_MAIN(TestChecks)

#include "tst_checks.moc"
