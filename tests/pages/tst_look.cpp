// The look of every window, pixel for pixel against a committed reference image: catches
// what no exercise test sees (a swapped picture, a label in the wrong style, a lost line).
//
// After an intended change, regenerate the references of the pages it touched (or of every
// window when no numbers are given) and look at every image before committing it:
//   UPDATE_LOOK="15 16 21" build/tests/tst_look      (UPDATE_LOOK=all for every window)
// It renders offscreen wherever it is started. On a difference it writes pageNN.actual.png
// and pageNN.diff.png (changed pixels in red) into look-failures/ beside itself, in the build
// tree, and names the page.

#include "tests/support/book.h"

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

QString fileName(int n)
{
    return u"page%1.png"_s.arg(n, 2, 10, QLatin1Char('0'));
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
        for (int n = 1; n <= pagelist::count; ++n)
            QTest::addRow("page %d", n) << n;
    }

    // Each window as it first appears: shown, activated, its first control focused.
    void everyWindow()
    {
        QFETCH(int, page);
        if (page == 1) {
            // The title page hands the activation on to the menu strip it shows.
            book::startShown();
        } else {
            book::open(page);
        }
        QApplication::processEvents();
        const QImage actual =
            book::form(page)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString reference = QDir(references).filePath(fileName(page));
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
        const QString base = QDir(failures()).filePath(fileName(page).chopped(4));
        actual.save(base + u".actual.png"_s);
        difference(expected, actual).save(base + u".diff.png"_s);
        QFAIL(qPrintable(
            u"page %1 looks different from %2: see %3.actual.png and %3.diff.png"_s.arg(page).arg(
                reference, base)));
    }
};

QTEST_MAIN(Look)
#include "tst_look.moc"
