// Every complete program the book shows, compiled with Free Pascal and run with an input for
// which what it prints is known, so that a lost line or a changed operator fails. The
// programs are named in the chapterNN.list files beside this test, as the labels of a page
// that hold them:
//
//   # comment
//   program PAGE LABEL [LABEL ...]   the texts of these labels, joined line by line
//   input TEXT                       a line fed to the program's standard input (repeatable)
//   output TEXT                      an expected line of its output (repeatable; compared
//                                    with trailing blanks trimmed); a bare "output": it
//                                    prints nothing. Every program has at least one.

#include "tests/support/book.h"

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int compileBoundMs = 120'000;
constexpr int runBoundMs = 10'000;

struct Listing
{
    QString where; // file:line of its program line
    int page = 0;
    QStringList labels;
    QStringList input;
    QStringList output;
    QString error; // what is wrong with the entry itself
};

QString rest(const QString &line, qsizetype keywordLength)
{
    return line.mid(keywordLength + 1);
}

// Reads one chapterNN.list file; an entry that cannot be read carries its error.
QList<Listing> readList(const QString &path)
{
    QList<Listing> listings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        listings.append({path, 0, {}, {}, {}, u"cannot be read"_s});
        return listings;
    }
    const QString name = QFileInfo(path).fileName();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QString where = u"%1:%2"_s.arg(name).arg(i + 1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QString keyword = line.section(u' ', 0, 0);
        if (keyword == u"program") {
            const QStringList words = rest(line, 7).split(u' ', Qt::SkipEmptyParts);
            bool number = false;
            const int page = words.value(0).toInt(&number);
            Listing entry{where, page, words.mid(1), {}, {}, {}};
            if (!number || entry.labels.isEmpty())
                entry.error = u"wants: program PAGE LABEL [LABEL ...]"_s;
            listings.append(entry);
        } else if (keyword == u"input" || keyword == u"output") {
            if (listings.isEmpty()) {
                listings.append({where, 0, {}, {}, {}, keyword + u" before any program"_s});
                continue;
            }
            (keyword == u"input" ? listings.last().input : listings.last().output)
                .append(rest(line, keyword.size()));
        } else {
            listings.append({where, 0, {}, {}, {}, u"unknown line: "_s + line});
        }
    }
    for (Listing &l : listings)
        if (l.error.isEmpty() && l.output.isEmpty())
            l.error = u"says nothing of what the program prints: give an input and its output"_s;
    return listings;
}

QString rowName(const Listing &l)
{
    if (!l.error.isEmpty())
        return l.where;
    const QString labels =
        l.labels.size() == 1 ? l.labels.first() : l.labels.first() + u".."_s + l.labels.last();
    return u"page %1: %2"_s.arg(l.page).arg(labels);
}

QStringList trimmedLines(QString text)
{
    text.replace(u"\r\n"_s, u"\n"_s);
    if (text.endsWith(u'\n'))
        text.chop(1);
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        while (line.endsWith(u' ') || line.endsWith(u'\t'))
            line.chop(1);
    }
    return lines;
}

// The label that holds line `line` (1-based) of the joined program.
QString labelAtLine(const QList<qsizetype> &firstLines, const QStringList &labels, int line)
{
    for (qsizetype i = labels.size() - 1; i >= 0; --i)
        if (line >= firstLines.at(i))
            return labels.at(i);
    return labels.value(0);
}

} // namespace

class TestListings final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void compilesAndPrints_data();
    void compilesAndPrints();

private:
    QString m_fpc;
};

void TestListings::initTestCase()
{
    m_fpc = QStringLiteral(FPC);
    if (m_fpc.isEmpty() || !QFileInfo(m_fpc).isExecutable())
        QFAIL("Free Pascal (fpc) is not installed: tools/deps.sh installs it");
    QVERIFY2(!QDir(QStringLiteral(LISTINGS_DIR)).entryList({u"chapter*.list"_s}).isEmpty(),
             "no chapterNN.list files in " LISTINGS_DIR);
}

void TestListings::compilesAndPrints_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QString>("error");
    const QDir dir(QStringLiteral(LISTINGS_DIR));
    QSet<QString> names;
    for (const QString &file : dir.entryList({u"chapter*.list"_s}, QDir::Files, QDir::Name)) {
        for (const Listing &l : readList(dir.filePath(file))) {
            QString name = rowName(l);
            if (names.contains(name)) // two programs of one page over the same labels' span
                name += u" ("_s + l.where + u')';
            names.insert(name);
            QTest::newRow(qPrintable(name))
                << l.page << l.labels << l.input << l.output
                << (l.error.isEmpty() ? QString() : l.where + u": "_s + l.error);
        }
    }
}

void TestListings::compilesAndPrints()
{
    QFETCH(int, page);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, input);
    QFETCH(QStringList, output);
    QFETCH(QString, error);
    if (!error.isEmpty())
        QFAIL(qPrintable(error));
    QVERIFY2(page >= 1 && page <= pagelist::count, qPrintable(u"no page %1"_s.arg(page)));

    QStringList source;
    QList<qsizetype> firstLines; // where each label's text begins in the source
    for (const QString &name : std::as_const(labels)) {
        auto *label = qobject_cast<QLabel *>(book::detail::find(page, name));
        QVERIFY2(label, qPrintable(u"page %1 has no label %2"_s.arg(page).arg(name)));
        firstLines.append(source.size() + 1);
        source += label->text().split(u'\n');
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile pas(dir.filePath(u"listing.pas"_s));
    QVERIFY(pas.open(QIODevice::WriteOnly));
    pas.write(source.join(u'\n').toUtf8() + '\n');
    pas.close();

    QProcess fpc;
    fpc.setWorkingDirectory(dir.path());
    fpc.setProcessChannelMode(QProcess::MergedChannels);
    fpc.start(m_fpc, {u"-Mtp"_s, u"-vew"_s, u"-olisting"_s, u"listing.pas"_s});
    QVERIFY2(fpc.waitForFinished(compileBoundMs), "fpc did not finish");
    const QString log = QString::fromUtf8(fpc.readAll());
    if (fpc.exitStatus() != QProcess::NormalExit || fpc.exitCode() != 0) {
        // Name the label of the first line fpc complains about.
        const auto at =
            QRegularExpression(uR"(listing\.pas\((\d+),\d+\) (Error|Fatal))"_s).match(log);
        const QString label = at.hasMatch()
                                  ? labelAtLine(firstLines, labels, at.captured(1).toInt())
                                  : labels.first();
        QFAIL(qPrintable(u"page %1, %2 does not compile:\n%3\n--- the program:\n%4"_s.arg(page).arg(
            label, log, source.join(u'\n'))));
    }
    QProcess run;
    run.setWorkingDirectory(dir.path());
    run.start(dir.filePath(u"listing"_s), {});
    QVERIFY2(run.waitForStarted(), "the compiled program does not start");
    run.write(input.isEmpty() ? QByteArray() : (input.join(u'\n') + u'\n').toUtf8());
    run.closeWriteChannel();
    if (!run.waitForFinished(runBoundMs)) {
        run.kill();
        run.waitForFinished();
        QFAIL(qPrintable(
            u"page %1: the program did not end within %2 s"_s.arg(page).arg(runBoundMs / 1000)));
    }
    const QString printed = QString::fromUtf8(run.readAllStandardOutput());
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
             qPrintable(u"page %1: the program ended with code %2:\n%3%4"_s.arg(page)
                            .arg(run.exitCode())
                            .arg(printed, QString::fromUtf8(run.readAllStandardError()))));
    QCOMPARE(trimmedLines(printed), trimmedLines(output.join(u'\n')));
}

QTEST_MAIN(TestListings)
#include "tst_listings.moc"
