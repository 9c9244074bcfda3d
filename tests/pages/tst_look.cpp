// The look of every window, pixel for pixel against a committed reference image: catches
// what no exercise test sees (a swapped picture, a label in the wrong style, a lost line).
// Every exercise page is pictured three times: as it first appears, with every exercise
// answered right, and with one wrong answer in each exercise, so that the verdicts and the
// typed answers are seen in place too.
//
// After an intended change, regenerate the references of the pages it touched (a page's
// number regenerates its answered pictures, pageNN-right.png and pageNN-wrong.png, too) and
// look at every image before committing it:
//   UPDATE_LOOK="15 16 21" build/tests/tst_look      (UPDATE_LOOK=all for every window)
// It renders offscreen wherever it is started. On a difference it writes pageNN.actual.png
// and pageNN.diff.png (changed pixels in red) into look-failures/ beside itself, in the build
// tree, and names the page.

#include "tests/support/book.h"
#include "tests/support/exercises.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString references = QStringLiteral(LOOK_DIR);

QString failures()
{
    return QCoreApplication::applicationDirPath() + u"/look-failures"_s;
}

// How a page is pictured: as it first appears, or with its exercises answered.
enum class Answered { No, Right, Wrong };

QString fileName(int n, Answered answered)
{
    const QString suffix = answered == Answered::Right   ? u"-right"_s
                           : answered == Answered::Wrong ? u"-wrong"_s
                                                         : QString();
    return u"page%1%2.png"_s.arg(n, 2, 10, QLatin1Char('0')).arg(suffix);
}

bool updating(int n)
{
    const QString wanted = qEnvironmentVariable("UPDATE_LOOK");
    if (wanted.isEmpty())
        return false;
    if (wanted == u"all"_s)
        return true;
    return wanted.split(u' ', Qt::SkipEmptyParts).contains(QString::number(n));
}

// The changed pixels in red over a faded copy of the reference.
QImage difference(const QImage &expected, const QImage &actual)
{
    const QSize size = expected.size().expandedTo(actual.size());
    QImage diff(size, QImage::Format_RGB32);
    diff.fill(Qt::white);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const bool inBoth = expected.rect().contains(x, y) && actual.rect().contains(x, y);
            if (inBoth && expected.pixel(x, y) == actual.pixel(x, y)) {
                const int g = 192 + qGray(expected.pixel(x, y)) / 4;
                diff.setPixel(x, y, qRgb(g, g, g));
            } else {
                diff.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    return diff;
}

} // namespace

Q_DECLARE_METATYPE(Answered)

class Look final : public QObject
{
    Q_OBJECT

public:
    // Before the application exists: the references are offscreen renders, and a display's
    // fonts and scale would differ.
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void everyWindow_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Answered>("answered");
        const QList<int> exercisePages = exercises::pages();
        for (int n = 1; n <= pagelist::count; ++n) {
            QTest::addRow("page %d", n) << n << Answered::No;
            if (!exercisePages.contains(n))
                continue;
            QTest::addRow("page %d answered right", n) << n << Answered::Right;
            QTest::addRow("page %d with a wrong answer in each exercise", n) << n << Answered::Wrong;
        }
    }

    // Each window as it first appears (shown, activated, its first control focused), and each
    // exercise page answered.
    void everyWindow()
    {
        QFETCH(int, page);
        QFETCH(Answered, answered);
        if (page == 1) {
            // The title page hands the activation on to the menu strip it shows.
            book::startShown();
        } else {
            book::open(page);
        }
        if (answered != Answered::No)
            for (const exercises::Exercise &e : exercises::onPage(page))
                exercises::answer(e, answered == Answered::Wrong ? 0 : -1);
        QApplication::processEvents();
        const QImage actual =
            book::form(page)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString reference = QDir(references).filePath(fileName(page, answered));
        if (updating(page)) {
            QVERIFY2(actual.save(reference), qPrintable(reference));
            return;
        }
        QImage expected(reference);
        QVERIFY2(!expected.isNull(), qPrintable(u"no reference image %1"_s.arg(reference)));
        expected = expected.convertToFormat(QImage::Format_RGB32);
        if (expected == actual)
            return;
        QDir().mkpath(failures());
        const QString base = QDir(failures()).filePath(fileName(page, answered).chopped(4));
        actual.save(base + u".actual.png"_s);
        difference(expected, actual).save(base + u".diff.png"_s);
        QFAIL(qPrintable(
            u"page %1 looks different from %2: see %3.actual.png and %3.diff.png"_s.arg(page).arg(
                reference, base)));
    }
};

QTEST_MAIN(Look)
#include "tst_look.moc"
