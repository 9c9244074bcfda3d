// Page 64, the bibliography: its entries are numbered in the order they stand on the page,
// top to bottom, each one label whose lines after the first are indented.

#include "tests/support/book.h"

#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int kPage = 64;
} // namespace

class TestBibliography final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void entriesNumberedTopToBottom()
    {
        book::open(kPage);
        QList<TLabel *> entries;
        for (TLabel *label : book::form(kPage)->findChildren<TLabel *>())
            if (label->textStyle() == TextStyle::Prose)
                entries.append(label);
        std::sort(entries.begin(), entries.end(), [](const TLabel *a, const TLabel *b) {
            return a->y() < b->y();
        });
        QCOMPARE(entries.size(), 6);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const TLabel *entry = entries[i];
            const QStringList lines = entry->text().split(u'\n');
            QVERIFY2(
                lines[0].startsWith(u"%1. "_s.arg(i + 1)),
                qPrintable(
                    u"%1 at top %2: %3"_s.arg(entry->objectName()).arg(entry->y()).arg(lines[0])));
            for (const QString &line : lines.mid(1))
                QVERIFY2(line.startsWith(u"    "_s) && line.size() > 4 && !line.at(4).isSpace(),
                         qPrintable(entry->objectName() + u": "_s + line));
            // Entries stand apart: the next begins below this one's last line.
            if (i + 1 < entries.size())
                QVERIFY2(entry->geometry().bottom() < entries[i + 1]->y(),
                         qPrintable(entry->objectName()));
        }
    }
};

QTEST_MAIN(TestBibliography)
#include "tst_bibliography.moc"
