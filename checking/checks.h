#pragma once

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

// The check kinds of the exercise pages. Pages keep their own score flags and
// feedback labels; this module only compares answers with keys and says which
// of the two verdict texts to write.
namespace checking {

// The only two texts a check ever writes.
QString verdict(bool right); // "верно" / "не верно"

// Exact comparison: same length, same UTF-16 code units; empty text equals no key.
bool matches(const QString &text, const QString &key);
bool matchesAny(const QString &text, std::initializer_list<QString> keys);

// A grouped field's score flag: 1 when the text equals (one of) its key(s), else 0.
qint32 flag(const QString &text, const QString &key);
qint32 flag(const QString &text, std::initializer_list<QString> keys);

// The closing field's check of a grouped-fields exercise: total becomes the sum of the
// flags, and the verdict is "верно" iff every flag is 1.
qint32 total(std::initializer_list<qint32> flags);
QString groupVerdict(std::initializer_list<qint32> flags, qint32 &total);

// Choice match: itemIndex -1 while nothing is chosen.
QString choiceVerdict(int itemIndex, int key);

// Whole numbers as the number match reads them; nullopt when the text cannot be read.
std::optional<qint32> readInteger(const QString &text);

// Number match: nullopt (write nothing) when any text cannot be read; else the verdict
// of comparing the numbers with the key, field by field.
std::optional<QString> numberVerdict(const QList<QString> &texts, const QList<qint32> &key);

// Check-box pattern: a box's flag is 1 while it is ticked, 0 while not.
qint32 boxFlag(bool ticked);
QString patternVerdict(std::initializer_list<qint32> flags, std::initializer_list<qint32> pattern);

} // namespace checking
