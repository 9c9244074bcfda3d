// Pages on a high-density screen, as QT_SCALE_FACTOR (1.25, 1.5, 2; one process each) makes
// them: the render is compared with the same page rendered at 1x in the same process and
// scaled. Every text and control keeps its place and its extent, no text is cut that is not
// cut at 1x, and pictures are scaled once, from their own pixels.

#include "tests/support/book.h"

#include "frame/image.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool isInk(QRgb p)
{
    return qGray(p) < 160;
}

// The bounding box of the dark pixels of image inside area (device pixels); null if none.
QRect inkBox(const QImage &image, const QRect &area)
{
    const QRect a = area.intersected(image.rect());
    int left = a.right() + 1, right = a.left() - 1, top = a.bottom() + 1, bottom = a.top() - 1;
    for (int y = a.top(); y <= a.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = a.left(); x <= a.right(); ++x) {
            if (!isInk(line[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect scaled(const QRect &r, qreal f)
{
    return QRectF(r.x() * f, r.y() * f, r.width() * f, r.height() * f).toAlignedRect();
}

// Where w lies in its window, in logical pixels.
QRect placeOf(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// A label's text painted as QLabel paints it, but with nothing to cut it off.
QRect unclippedInk(const TLabel *label, qreal f)
{
    const QSize room = (label->size() + QSize(60, 30)) * f;
    QImage canvas(room, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(f);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), label->size() + QSize(60, 30)), int(label->alignment()),
                     label->text());
    painter.end();
    return inkBox(canvas, canvas.rect());
}

double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

class HighDensity final : public QObject
{
    Q_OBJECT

    qreal factor = 1;
    QImage at1x;    // the page at 1x
    QImage atScale; // the page as the screen shows it

    void render(int n)
    {
        book::open(n);
        TForm *page = book::form(n);
        at1x = QImage(page->size(), QImage::Format_RGB32);
        at1x.fill(Qt::white);
        page->render(&at1x);
        atScale = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        factor = qApp->devicePixelRatio();
        // Run with QT_SCALE_FACTOR set (ctest does it): at 1 there is nothing to compare.
        QVERIFY2(factor > 1, "QT_SCALE_FACTOR is not set above 1");
    }
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void pages_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("page 3: fields, a choice group, item texts") << 3;
        QTest::newRow("page 5: a table picture and prose") << 5;
        QTest::newRow("page 9: a large table, lines that reach the edge") << 9;
    }

    // Each text, field, group and button keeps its place and its extent.
    void pages()
    {
        QFETCH(int, page);
        render(page);
        QCOMPARE(atScale.size(), scaled(QRect(QPoint(), at1x.size()), factor).size());
        const int slack = int(std::ceil(2 * factor));
        for (QWidget *w : book::form(page)->findChildren<QWidget *>()) {
            if (!w->isVisible() || qobject_cast<TImage *>(w) ||
                w->parentWidget()->inherits("TRadioGroup"))
                continue;
            const QRect place = placeOf(w);
            const QRect was = inkBox(at1x, place);
            const QRect is = inkBox(atScale, scaled(place, factor));
            if (was.isNull()) {
                QVERIFY2(is.isNull(),
                         qPrintable(w->objectName() + u" shows ink only when scaled"_s));
                continue;
            }
            const QRect expected = scaled(was, factor);
            const auto off = [&](int a, int b) {
                return std::abs(a - b) > slack;
            };
            if (off(is.left(), expected.left()) || off(is.top(), expected.top()) ||
                off(is.right(), expected.right()) || off(is.bottom(), expected.bottom()))
                QFAIL(qPrintable(u"%1 of page %2: its ink spans (%3,%4)-(%5,%6), at 1x scaled "
                                 u"(%7,%8)-(%9,%10)"_s.arg(w->objectName())
                                     .arg(page)
                                     .arg(is.left())
                                     .arg(is.top())
                                     .arg(is.right())
                                     .arg(is.bottom())
                                     .arg(expected.left())
                                     .arg(expected.top())
                                     .arg(expected.right())
                                     .arg(expected.bottom())));
        }
    }

    void texts_data() { pages_data(); }
    // A text whose glyphs are wider at this scale than at 1x would lose its last letters.
    void texts()
    {
        QFETCH(int, page);
        book::open(page);
        for (const TLabel *label : book::form(page)->findChildren<TLabel *>()) {
            if (label->text().isEmpty() || !label->autoSize())
                continue;
            const QRect at1 = unclippedInk(label, 1);
            if (at1.right() >= label->width() || at1.bottom() >= label->height())
                continue; // cut at 1x already
            const QRect ink = unclippedInk(label, factor);
            const QSize room = scaled(label->rect(), factor).size();
            QVERIFY2(ink.right() < room.width() && ink.bottom() < room.height(),
                     qPrintable(u"%1 of page %2 is cut: its text needs %3 x %4 px, it has %5 x %6"_s
                                    .arg(label->objectName())
                                    .arg(page)
                                    .arg(ink.right() + 1)
                                    .arg(ink.bottom() + 1)
                                    .arg(room.width())
                                    .arg(room.height())));
        }
    }

    void pictures_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::newRow("page 5: the table of real types") << 5 << u"Image1"_s;
        QTest::newRow("page 9: the table of standard functions") << 9 << u"Image2"_s;
    }

    // Drawn from the picture's own pixels, scaled once: at a whole factor each pixel becomes
    // a square of pixels, exactly; between whole factors the result is one smooth scaling,
    // without the uneven lines of dropped and doubled rows.
    void pictures()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        render(page);
        const auto *image = book::control<TImage>(page, box);
        const QImage source = picture(image->asset());
        QVERIFY(!source.isNull());
        // Only the part the box shows, away from its cut edges.
        const QSize shown = source.size().boundedTo(image->size()) - QSize(2, 2);
        const QRect device = scaled(QRect(placeOf(image).topLeft(), shown), factor);
        QImage drawn = atScale.copy(device);
        drawn.setDevicePixelRatio(1);
        const bool whole = factor == std::floor(factor);
        const QImage once = source
                                .scaled(source.size() * factor, Qt::IgnoreAspectRatio,
                                        whole ? Qt::FastTransformation : Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32)
                                .copy(QRect(QPoint(0, 0), device.size()));
        if (whole)
            QCOMPARE(drawn, once);
        else
            QVERIFY2(meanDifference(drawn, once) < 7,
                     qPrintable(u"differs by %1 on average from one smooth scaling"_s.arg(
                         meanDifference(drawn, once))));
    }
};

QTEST_MAIN(HighDensity)
#include "tst_hidpi.moc"
