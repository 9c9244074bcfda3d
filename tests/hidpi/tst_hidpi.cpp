// Pages on a high-density screen, as QT_SCALE_FACTOR (1.25, 1.5, 2; one process each) makes
// them: the render is compared with the same page rendered at 1x in the same process and
// scaled. Every text and control keeps its place and its extent, no text is cut that is not
// cut at 1x; pictures are drawn from the copy rendered for the screen's density, and every
// rule of a table comes out alike.

#include "tests/support/book.h"

#include "frame/edit.h"
#include "frame/image.h"
#include "tests/support/pixels.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWindow>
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

// The box of the book that shows asset first, in page order.
TImage *firstBoxOf(Asset asset, int *page)
{
    for (int n = 1; n <= pagelist::count; ++n)
        for (TImage *box : book::form(n)->findChildren<TImage *>())
            if (box->asset() == asset) {
                *page = n;
                return box;
            }
    return nullptr;
}

bool whole(qreal v)
{
    return std::abs(v - std::round(v)) < 1e-9;
}

// How dark a line of device pixels is across [from, to): 0 white, 255 black.
double darkness(const QImage &image, Qt::Orientation along, int at, int from, int to)
{
    double sum = 0;
    for (int i = from; i < to; ++i)
        sum += 255 - qGray(along == Qt::Horizontal ? image.pixel(i, at) : image.pixel(at, i));
    return sum / (to - from);
}

// The rules of a table in its 1x pixels: rows (or columns) dark across nine tenths of area.
QList<int> rulesOf(const QImage &table, const QRect &area, Qt::Orientation along)
{
    QList<int> rules;
    const bool rows = along == Qt::Horizontal;
    for (int at = rows ? area.top() : area.left(); at <= (rows ? area.bottom() : area.right());
         ++at)
        if (darkness(table, along, at, rows ? area.left() : area.top(),
                     rows ? area.right() + 1 : area.bottom() + 1) > 0.9 * 255)
            rules.append(at);
    return rules;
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
        renderShown(n);
    }
    void renderShown(int n)
    {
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

    // A screen of high density decodes the copy it draws, not the 1x picture. First of the
    // cases: what is decoded stays decoded for the run.
    void decodesOnlyItsCopy()
    {
        const Asset asset = Asset::FlowchartBranch; // shown on page 18 alone
        QVERIFY2(!pictureDecoded(asset), "decoded before this case");
        book::open(18);
        book::form(18)->grab();
        QVERIFY(pictureDecoded(asset, pictureScale(asset, factor)));
        QVERIFY(!pictureDecoded(asset, 1));
        // The title page's pictures, decoded ahead at start-up, too.
        QTRY_VERIFY(pictureDecoded(Asset::Emblem, pictureScale(Asset::Emblem, factor)));
        QVERIFY(!pictureDecoded(Asset::Emblem, 1));
    }

    // Every window shown in turn, the one before hidden, as flips and the menu do: each
    // shown window has the windows it leads to made ready and the others given back, so
    // every drawing buffer is made, resized and painted at this scale; each window painted
    // whole, with ink where it has ink at 1x.
    void everyWindowInTurn()
    {
        book::startShown();
        for (int n = 1; n <= pagelist::count; ++n) {
            // The title page and the strip are up already, and stay.
            if (n != 1 && n != pagelist::menuStrip) {
                if (n - 1 != 1 && n - 1 != pagelist::menuStrip)
                    book::form(n - 1)->Hide();
                book::open(n);
            }
            QVERIFY(QTest::qWaitForWindowExposed(book::form(n)));
            QCoreApplication::processEvents(); // what its paint set going
            renderShown(n);
            QCOMPARE(atScale.size(), scaled(QRect(QPoint(), at1x.size()), factor).size());
            QVERIFY2(!inkBox(atScale, atScale.rect()).isNull() ||
                         inkBox(at1x, at1x.rect()).isNull(),
                     qPrintable(u"window %1 shows no ink at this scale"_s.arg(n)));
        }
    }

    // A page closed from its title bar gives its platform window back to the window system;
    // a flip to the page before it, which makes the buffers of the pages it leads to, makes
    // none for it, and only showing it makes it anew, with what it held.
    void closedPageIsLeftAlone()
    {
        book::startShown();
        book::open(3);
        book::typeInto(book::field(3, 1), u"program"_s);
        QWindow *window = book::form(3)->windowHandle();
        QVERIFY(window->close());
        QTRY_VERIFY(!book::form(3)->isVisible());
        QCoreApplication::processEvents(); // the flips' bookkeeping after a hide
        QVERIFY2(!window->handle(), "the closed page still has its platform window");
        book::open(2); // page 2 leads to page 3
        QTRY_VERIFY(QTest::qWaitForWindowExposed(book::form(2)));
        QCoreApplication::processEvents();
        QVERIFY2(!book::form(3)->windowHandle()->handle(),
                 "the closed page was made anew while hidden");
        book::form(2)->Hide();
        book::open(3);
        QVERIFY(book::form(3)->windowHandle()->handle());
        QCOMPARE(book::field(3, 1)->text(), u"program"_s);
        QVERIFY(!inkBox(book::form(3)->grab().toImage(), QRect(0, 0, 100000, 100000)).isNull());
    }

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
        QTest::addColumn<int>("asset");
        for (const PictureInfo &info : pictureCatalogue())
            QTest::newRow(info.id) << int(info.asset);
    }

    // Each picture as its first box paints it: at a density it has a copy for, that copy's
    // pixels on device pixels, exactly; else its sharpest fitting copy scaled once, closer to
    // that than to the 1x picture scaled.
    void pictures()
    {
        QFETCH(int, asset);
        const PictureInfo *info = pictureInfo(Asset(asset));
        int page = 0;
        TImage *box = firstBoxOf(info->asset, &page);
        QVERIFY2(box, "no page shows it");
        const QImage painted = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal scale = pictureScale(info->asset, factor);
        QVERIFY2(scale > 1, "no sharper copy for a high-density screen");
        const QImage copy = decodePicture(info->asset, scale);
        const QSizeF size = QSizeF(info->width, info->height);
        QCOMPARE(copy.size(), QSize(int(std::ceil(size.width() * scale)),
                                    int(std::ceil(size.height() * scale))));

        // The part of the picture the box shows, in device pixels, a little in from its edges.
        const QPoint origin = box->pictureOrigin();
        const QRect inPicture =
            QRect(-origin, box->size()).intersected(QRect(QPoint(0, 0), size.toSize()));
        const QPointF at = QPointF(origin + inPicture.topLeft()) * factor;
        const int margin = 2;
        const QRect device = QRect(at.toPoint(), (QSizeF(inPicture.size()) * factor).toSize())
                                 .adjusted(margin, margin, -margin, -margin);
        QImage drawn = painted.copy(device);
        drawn.setDevicePixelRatio(1);
        const QRect inCopy =
            device.translated((QPointF(inPicture.topLeft()) * factor).toPoint() - at.toPoint());
        if (scale == factor) {
            QVERIFY2(whole(at.x()) && whole(at.y()), "the copy does not start on a device pixel");
            QCOMPARE(drawn, copy.copy(inCopy));
            return;
        }
        const auto scaledOnce = [&](const QImage &from) {
            return from
                .scaled((size * factor).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32)
                .copy(inCopy);
        };
        // Scaled by the painter, not as QImage scales, hence some difference even so.
        const double fromCopy = meanDifference(drawn, scaledOnce(copy));
        const double from1x = meanDifference(drawn, scaledOnce(decodePicture(info->asset)));
        QVERIFY2(fromCopy < 12 && fromCopy < from1x,
                 qPrintable(u"differs by %1 on average from its %2x copy scaled, by %3 from "
                            u"the 1x picture scaled"_s.arg(fromCopy)
                                .arg(scale)
                                .arg(from1x)));
    }

    void tableRules_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::newRow("page 4: integer types") << 4 << u"Image2"_s;
        QTest::newRow("page 5: real types") << 5 << u"Image1"_s;
        QTest::newRow("page 8: arithmetic operations") << 8 << u"Image2"_s;
        QTest::newRow("page 9: standard functions") << 9 << u"Image2"_s;
    }

    // Every rule of a table, inner or outer, across or down, is the same number of solid
    // device pixels thick, with no grey line beside it.
    void tableRules()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        book::open(page);
        const auto *image = book::control<TImage>(page, box);
        // Rules come out whole only from a copy rendered for this density; the others are
        // scaled by the painter (pictures() checks those).
        if (pictureScale(image->asset(), factor) != factor)
            QSKIP("no copy of the table is rendered for this density");
        const QImage table = decodePicture(image->asset());
        const QImage shown =
            book::form(page)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area = table.rect().intersected(image->rect());
        const QList<int> across = rulesOf(table, area, Qt::Horizontal);
        const QList<int> down = rulesOf(table, area, Qt::Vertical);
        QVERIFY2(across.size() > 2 && down.size() > 2, "no ruled table in this box");
        const QPoint place = placeOf(image).topLeft();
        // In device pixels of the page: where the table's first and last rules lie.
        const auto device = [&](int logical) {
            return int(std::floor(logical * factor));
        };
        const int left = device(place.x() + down.first()),
                  right = device(place.x() + down.last() + 1);
        const int top = device(place.y() + across.first()),
                  bottom = device(place.y() + across.last() + 1);
        int thickness = -1;
        for (const Qt::Orientation along : {Qt::Horizontal, Qt::Vertical}) {
            const bool rows = along == Qt::Horizontal;
            for (int rule : rows ? across : down) {
                const int at = (rows ? place.y() : place.x()) + rule;
                QString profile;
                int solid = 0, grey = 0;
                for (int d = device(at) - 1; d < int(std::ceil((at + 1) * factor)) + 1; ++d) {
                    const double dark = rows ? darkness(shown, along, d, left, right)
                                             : darkness(shown, along, d, top, bottom);
                    profile += u" %1"_s.arg(int(dark));
                    solid += dark >= 230;
                    grey += dark > 25 && dark < 230;
                }
                const QString what = u"%1 rule at %2 of page %3 (darkness of its device lines:%4)"_s
                                         .arg(rows ? u"the across"_s : u"the down"_s)
                                         .arg(rule)
                                         .arg(page)
                                         .arg(profile);
                QVERIFY2(grey == 0 && solid > 0, qPrintable(what + u": not solid"_s));
                if (thickness < 0)
                    thickness = solid;
                QVERIFY2(
                    solid == thickness,
                    qPrintable(what + u": %1 px, the first rule %2"_s.arg(solid).arg(thickness)));
            }
        }
    }
};

QTEST_MAIN(HighDensity)
#include "tst_hidpi.moc"
