// Every Russian word the book shows is spelled as the Russian dictionary spells it
// (hunspell's ru_RU), and written with е, never ё. A word that mixes Latin and Cyrillic
// letters is a look-alike letter typed by mistake. The words the dictionary lacks and the
// mixed words the book must show are listed below, each with its reason; a listed word that
// no text shows any more fails too, so the list stays exactly what the book needs.

#include "tests/support/book.h"

#include "frame/radiogroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct Listed
{
    QString word;
    const char *why;
};

// Correct Russian the dictionary does not know, and the author's texts the book shows as
// they are written.
const QList<Listed> unknownToDictionary = {
    {u"Зуммарит"_s, "the book's title"},
    {u"Герона"_s, "Heron's formula, a name"},
    {u"полупериметр"_s, "a term of geometry"},
    {u"полупериметра"_s, "a term of geometry"},
    {u"поразрядно"_s, "a term of programming: and, or, not on integers work bit by bit"},
    {u"невисокосного"_s, "a calendar term (task 7.3)"},
    {u"гекто"_s, "a prefix of the SI (task 7.6)"},
    {u"мега"_s, "a prefix of the SI (task 7.6)"},
    {u"гига"_s, "a prefix of the SI (task 7.6)"},
    {u"тера"_s, "a prefix of the SI (task 7.6)"},
    {u"Вычеслить"_s, "example 5.1's problem as the author wrote it"},
    {u"чере"_s, "a comment of example 5.1 as the author wrote it"},
    {u"инфор"_s, "page 57's program joins инфор and матика"},
    {u"матика"_s, "page 57's program joins инфор and матика"},
    {u"аглт"_s, "exercise 11.4 compares letter strings"},
    {u"аглн"_s, "exercise 11.4 compares letter strings"},
    {u"ааааа"_s, "exercise 11.4 compares letter strings"},
    {u"аааг"_s, "exercise 11.4 compares letter strings"},
    {u"абвгдеж"_s, "exercise 11.5 deletes letters of this string"},
    {u"АЧЕ"_s, "exercise 11.3's inserted piece"},
};

// Words of Latin and Cyrillic letters together, as the author's texts have them.
const QList<Listed> mixedScripts = {
    {u"cо"_s, "page 32's heading: a Latin c before the Cyrillic о"},
    {u"МхN"_s, "example 9.4's problem: Cyrillic М and х before a Latin N"},
};

struct Shown
{
    QString text;
    QString where; // page and component
};

// Every text of every window: labels, buttons, choice items, captions and menu entries.
QList<Shown> everyText()
{
    QList<Shown> texts;
    for (int n = 1; n <= pagelist::count; ++n) {
        TForm *page = book::form(n);
        const QString at = u"page %1"_s.arg(n);
        texts.append({page->windowTitle(), at + u" caption"_s});
        for (const QLabel *label : page->findChildren<QLabel *>())
            texts.append({label->text(), at + u' ' + label->objectName()});
        for (const QAbstractButton *button : page->findChildren<QAbstractButton *>())
            texts.append({button->text(), at + u' ' + button->objectName()});
        for (const TRadioGroup *group : page->findChildren<TRadioGroup *>())
            for (const QString &item : group->items())
                texts.append({item, at + u' ' + group->objectName()});
        for (const QAction *action : page->findChildren<QAction *>())
            texts.append({action->text(), at + u' ' + action->objectName()});
    }
    return texts;
}

bool hasCyrillic(const QString &word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) {
        return c.script() == QChar::Script_Cyrillic;
    });
}

bool hasLatin(const QString &word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) {
        return c.script() == QChar::Script_Latin;
    });
}

QString places(const QStringList &where)
{
    QStringList unique = where;
    unique.removeDuplicates();
    return unique.join(u", "_s);
}

} // namespace

class TestSpelling final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void noYo();
    void noMixedScripts();
    void russianWordsInDictionary();
};

void TestSpelling::noYo()
{
    QStringList faults;
    for (const Shown &shown : everyText())
        if (shown.text.contains(u'ё') || shown.text.contains(u'Ё'))
            faults += shown.where + u": "_s + shown.text;
    QVERIFY2(faults.isEmpty(), qPrintable(u"ё instead of е:\n"_s + faults.join(u'\n')));
}

void TestSpelling::noMixedScripts()
{
    static const QRegularExpression letters(u"\\p{L}+"_s);
    QMap<QString, QStringList> mixed;
    for (const Shown &shown : everyText())
        for (const auto &m : letters.globalMatch(shown.text))
            if (hasCyrillic(m.captured()) && hasLatin(m.captured()))
                mixed[m.captured()] += shown.where;
    QStringList faults;
    for (const Listed &listed : mixedScripts)
        if (!mixed.remove(listed.word))
            faults += u"listed but shown nowhere: "_s + listed.word;
    for (auto it = mixed.cbegin(); it != mixed.cend(); ++it)
        faults += it.key() + u" ("_s + places(it.value()) + u')';
    QVERIFY2(faults.isEmpty(),
             qPrintable(u"Latin and Cyrillic letters in one word:\n"_s + faults.join(u'\n')));
}

void TestSpelling::russianWordsInDictionary()
{
    const QString hunspell = QStringLiteral(HUNSPELL);
    if (hunspell.isEmpty() || !QFileInfo(hunspell).isExecutable())
        QFAIL("hunspell is not installed: tools/deps.sh installs it with its Russian dictionary");

    // Whole Cyrillic words; one letter alone (a variable, a list mark) is no spelling, and
    // a word with Latin letters in it is the other case's.
    static const QRegularExpression letters(u"\\p{L}+"_s);
    QMap<QString, QStringList> shownAt;
    for (const Shown &shown : everyText())
        for (const auto &m : letters.globalMatch(shown.text))
            if (m.capturedLength() > 1 && hasCyrillic(m.captured()) && !hasLatin(m.captured()))
                shownAt[m.captured()] += shown.where;
    QVERIFY2(shownAt.size() > 1000, "the book's texts were not found");

    QProcess check;
    check.start(hunspell, {u"-d"_s, u"ru_RU"_s, u"-i"_s, u"UTF-8"_s, u"-l"_s});
    QVERIFY2(check.waitForStarted(), "hunspell did not start");
    check.write(shownAt.keys().join(u'\n').toUtf8() + '\n');
    check.closeWriteChannel();
    QVERIFY2(check.waitForFinished(60'000), "hunspell did not finish");
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             qPrintable(u"hunspell failed (is hunspell-ru installed?): "_s +
                        QString::fromUtf8(check.readAllStandardError())));
    QSet<QString> flagged;
    for (const QString &word : QString::fromUtf8(check.readAllStandardOutput()).split(u'\n'))
        if (!word.isEmpty())
            flagged.insert(word);
    // A dictionary that knows nothing would flag everything; this one must know the book.
    QVERIFY2(flagged.size() < shownAt.size() / 10,
             qPrintable(u"hunspell flags %1 of %2 words: is the ru_RU dictionary right?"_s
                            .arg(flagged.size())
                            .arg(shownAt.size())));

    QStringList faults;
    for (const Listed &listed : unknownToDictionary) {
        if (!shownAt.contains(listed.word))
            faults += u"listed but shown nowhere: "_s + listed.word;
        else if (!flagged.remove(listed.word))
            faults += u"listed but the dictionary knows it: "_s + listed.word;
    }
    QStringList misspelt = flagged.values();
    misspelt.sort();
    for (const QString &word : std::as_const(misspelt))
        faults += word + u" ("_s + places(shownAt.value(word)) + u')';
    QVERIFY2(faults.isEmpty(),
             qPrintable(u"Not in the Russian dictionary:\n"_s + faults.join(u'\n')));
}

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
