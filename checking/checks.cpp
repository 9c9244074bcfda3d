#include "checking/checks.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace checking {

QString verdict(bool right)
{
    return right ? u"верно"_s : u"не верно"_s;
}

bool matches(const QString &text, const QString &key)
{
    // QString's == compares code units one by one: no trimming, no case folding,
    // no Unicode normalisation, so look-alike letters stay different.
    return !text.isEmpty() && text == key;
}

bool matchesAny(const QString &text, std::initializer_list<QString> keys)
{
    return std::any_of(keys.begin(), keys.end(), [&text](const QString &key) {
        return matches(text, key);
    });
}

qint32 flag(const QString &text, const QString &key)
{
    return matches(text, key) ? 1 : 0;
}

qint32 flag(const QString &text, std::initializer_list<QString> keys)
{
    return matchesAny(text, keys) ? 1 : 0;
}

qint32 total(std::initializer_list<qint32> flags)
{
    qint32 sum = 0;
    for (qint32 f : flags)
        sum += f;
    return sum;
}

QString groupVerdict(std::initializer_list<qint32> flags, qint32 &total)
{
    total = checking::total(flags);
    return verdict(total == qint32(flags.size()));
}

QString choiceVerdict(int itemIndex, int key)
{
    // A group with nothing chosen is wrong whatever the key.
    return verdict(itemIndex >= 0 && itemIndex == key);
}

namespace {

// Value of an ASCII digit in the given base, or -1. Only ASCII counts: other
// scripts' digits and letters, full-width forms included, are not digits here.
int digitValue(char16_t c, int base)
{
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

} // namespace

std::optional<qint32> readInteger(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;

    // Only blanks and tabs may lead; no other white space.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < n) {
        const char16_t c = text[i].unicode();
        if (c == u'$' || c == u'x' || c == u'X') {
            base = 16;
            ++i;
        } else if (c == u'0' && i + 1 < n && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
            // "0x" is always taken as the prefix. Alone it has no digits after it,
            // and reading it as the digit 0 followed by "x" leaves junk at the end,
            // so "0x" cannot be read either way.
            base = 16;
            i += 2;
        } else if (c == u'%') {
            base = 2;
            ++i;
        } else if (c == u'&') {
            base = 8;
            ++i;
        }
    }

    if (i == n)
        return std::nullopt; // no digits at all

    // The magnitude may reach 2^31 (for -2147483648); stop as soon as it passes
    // that, so that long texts never overflow the 64-bit accumulator.
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i].unicode(), base);
        if (d < 0)
            return std::nullopt; // not a digit of this base, or something after the digits
        magnitude = magnitude * base + d;
        if (magnitude > limit)
            return std::nullopt;
    }

    if (negative)
        return qint32(-magnitude);
    if (magnitude == limit)
        return std::nullopt;
    return qint32(magnitude);
}

std::optional<QString> numberVerdict(const QList<QString> &texts, const QList<qint32> &key)
{
    QList<qint32> numbers;
    numbers.reserve(texts.size());
    for (const QString &text : texts) {
        const std::optional<qint32> number = readInteger(text);
        if (!number)
            return std::nullopt;
        numbers.append(*number);
    }
    return verdict(numbers == key);
}

qint32 boxFlag(bool ticked)
{
    return ticked ? 1 : 0;
}

QString patternVerdict(std::initializer_list<qint32> flags, std::initializer_list<qint32> pattern)
{
    return verdict(std::equal(flags.begin(), flags.end(), pattern.begin(), pattern.end()));
}

} // namespace checking
