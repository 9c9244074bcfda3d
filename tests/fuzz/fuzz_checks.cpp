// libFuzzer target for the reading of whole numbers and the exact text comparison.
//
// The input is read twice: as UTF-8 (what a paste usually is) and as raw UTF-16 code units
// (so that unpaired surrogates and any code unit reach the checks). Up to its first line
// break a text is the answer, after it the key. Every property failing aborts the run.

#include "checking/checks.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 min32 = std::numeric_limits<qint32>::min();
constexpr qint64 max32 = std::numeric_limits<qint32>::max();

[[noreturn]] void fail(const char *property, const QString &text)
{
    std::fprintf(stderr, "property broken: %s\ntext (UTF-16 code units):", property);
    for (const QChar c : text.left(200))
        std::fprintf(stderr, " %04x", unsigned(c.unicode()));
    std::fprintf(stderr, "\n");
    std::abort();
}

void expect(bool holds, const char *property, const QString &text)
{
    if (!holds)
        fail(property, text);
}

// The number reading written a second way, from its grammar: blanks and tabs, a sign, a base
// prefix, digits of that base and nothing else; the value exactly, then the range.
struct Reading
{
    bool grammatical = false;
    std::optional<qint32> value;
    QString blanks, sign, prefix, digits;
};

Reading reference(const QString &text)
{
    static const QRegularExpression grammar(
        u"\\A([ \\t]*)([+-]?)(\\$|x|X|0x|0X|%|&)?([0-9A-Fa-f]+)\\z"_s);
    Reading r;
    const QRegularExpressionMatch m = grammar.match(text);
    if (!m.hasMatch())
        return r;
    r.blanks = m.captured(1);
    r.sign = m.captured(2);
    r.prefix = m.captured(3);
    r.digits = m.captured(4);
    const int base = r.prefix.isEmpty() ? 10 : r.prefix == u"%"_s ? 2 : r.prefix == u"&"_s ? 8 : 16;
    unsigned __int128 value = 0;
    qsizetype significant = 0;
    for (const QChar c : r.digits) {
        const char16_t u = c.unicode();
        const int d = u <= u'9' ? u - u'0' : (u | 0x20) - u'a' + 10;
        if (d >= base)
            return r; // "1F" without a prefix, "%2", "&8"
        if (value != 0 || d != 0)
            ++significant;
        // 32 significant digits of any base fit in 128 bits; more are out of range anyway.
        if (significant <= 32)
            value = value * unsigned(base) + unsigned(d);
    }
    r.grammatical = true;
    const bool negative = r.sign == u"-"_s;
    const unsigned __int128 limit = negative ? unsigned(-min32) : unsigned(max32);
    if (significant <= 32 && value <= limit)
        r.value = negative ? qint32(-qint64(value)) : qint32(value);
    return r;
}

// Texts that must read as n whatever text produced n.
void checkForms(qint32 n, const QString &seen)
{
    const qint64 v = n;
    const QString sign = v < 0 ? u"-"_s : QString();
    const qint64 magnitude = v < 0 ? -v : v;
    const QString forms[] = {
        QString::number(v),
        sign + u'$' + QString::number(magnitude, 16).toUpper(),
        sign + u"0x"_s + QString::number(magnitude, 16),
        sign + u'X' + QString::number(magnitude, 16),
        sign + u'%' + QString::number(magnitude, 2),
        sign + u'&' + QString::number(magnitude, 8),
        u" \t "_s + sign + u"000"_s + QString::number(magnitude),
    };
    for (const QString &form : forms)
        expect(checking::readInteger(form) == n, "every notation of a value reads as it", seen);
}

void checkReading(const QString &text)
{
    const std::optional<qint32> got = checking::readInteger(text);
    const Reading r = reference(text);
    expect(got == r.value, "reads as the grammar says", text);

    expect(!checking::readInteger(text + u' '), "a trailing blank never reads", text);
    if (!got)
        return;
    const qint32 n = *got;

    // No text holding two numbers reads, whatever blanks stand between them.
    for (const QString &gap : {u" "_s, u"\t"_s, u" \t "_s})
        expect(!checking::readInteger(text + gap + text), "two numbers never read", text);
    expect(checking::readInteger(u' ' + text) == n, "a leading blank keeps the value", text);
    expect(checking::readInteger(u'\t' + text) == n, "a leading tab keeps the value", text);
    const QString zeros = r.blanks + r.sign + r.prefix + u"00"_s + r.digits;
    expect(checking::readInteger(zeros) == n, "leading zeros keep the value", text);
    if (r.sign.isEmpty()) {
        const QString rest = text.mid(r.blanks.size());
        expect(checking::readInteger(u'+' + rest) == n, "a plus sign keeps the value", text);
        expect(checking::readInteger(u'-' + rest) == -qint64(n), "a minus sign negates", text);
        expect(!checking::readInteger(u"--"_s + rest), "two signs never read", text);
    }
    checkForms(n, text);
}

// The values just outside the range, and any 64-bit value the input spells, in decimal.
void checkRange(const uint8_t *data, size_t size)
{
    for (const qint64 v : {min32 - 1, max32 + 1, qint64(-max32 - 2)})
        expect(!checking::readInteger(QString::number(v)), "nothing outside 32 bits reads",
               QString::number(v));
    if (size < sizeof(qint64))
        return;
    qint64 raw;
    std::memcpy(&raw, data, sizeof raw);
    for (const int shift : {0, 16, 31, 32, 33, 40}) {
        const qint64 v = raw >> shift;
        const QString text = QString::number(v);
        const bool inRange = v >= min32 && v <= max32;
        const std::optional<qint32> got = checking::readInteger(text);
        expect(inRange ? got == v : !got, "a decimal reads iff it is in range", text);
    }
}

bool sameUnits(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].unicode() != b[i].unicode())
            return false;
    return true;
}

void checkComparison(const QString &text, const QString &key)
{
    const bool equal = !text.isEmpty() && sameUnits(text, key);
    expect(checking::matches(text, key) == equal, "a match is equal code units", text);
    expect(checking::matches(key, text) == equal, "a match is symmetric", text);
    expect(checking::flag(text, key) == (equal ? 1 : 0), "the flag follows the match", text);
    expect(checking::matchesAny(text, {text + u' ', key}) == equal,
           "one of several keys matches as that key alone", text);
    expect(checking::matches(text, text) == !text.isEmpty(), "a text matches itself", text);
    expect(!checking::matches(text + u' ', text), "a trailing blank differs", text);
    expect(!checking::matches(u' ' + text, text), "a leading blank differs", text);
    if (text.toUpper() != text)
        expect(!checking::matches(text.toUpper(), text), "letter case differs", text);
}

void checkText(const QString &text)
{
    checkReading(text);
    const qsizetype newline = text.indexOf(u'\n');
    const QString answer = newline < 0 ? text : text.left(newline);
    const QString key = newline < 0 ? text : text.mid(newline + 1);
    checkReading(answer);
    checkReading(key);
    checkComparison(answer, key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkText(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size_t(units.size()) * sizeof(QChar));
    checkText(units);
    checkRange(data, size);
    return 0;
}
