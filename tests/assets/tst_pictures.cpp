// The pictures as the program holds them: built in, decoded by its own decoder, drawn unscaled.

#include "assets/pictures.h"
#include "frame/form.h"
#include "frame/image.h"
#include "tests/support/pixels.h"

#include <QApplication>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The start-of-frame marker of a JPEG: 0xC0 baseline, 0xC2 progressive; its component count.
struct Frame
{
    int marker = 0;
    int components = 0;
};

Frame jpegFrame(QByteArrayView data)
{
    const auto byte = [&](qsizetype i) {
        return static_cast<unsigned char>(data.at(i));
    };
    qsizetype i = 2; // after SOI
    while (i + 4 < data.size() && byte(i) == 0xFF) {
        const int marker = byte(i + 1);
        const int length = (byte(i + 2) << 8) | byte(i + 3);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {marker, i + 9 < data.size() ? byte(i + 9) : 0};
        i += 2 + length;
    }
    return {};
}

quint32 le32(QByteArrayView d, int at)
{
    return quint32(uchar(d.at(at))) | quint32(uchar(d.at(at + 1))) << 8 |
           quint32(uchar(d.at(at + 2))) << 16 | quint32(uchar(d.at(at + 3))) << 24;
}

} // namespace

class Pictures final : public QObject
{
    Q_OBJECT

private slots:
    // Pictures decoded on the worker while the book is built: picture() hands out that decode,
    // waiting for it if need be, with the pixels a decode of its own gives. (First, while no
    // other case has drawn a picture.)
    void decodedAheadIsThePictureShown()
    {
        const QList<Asset> ahead{Asset::FlowchartLinear, Asset::TableRealTypes};
        for (const Asset asset : ahead)
            QVERIFY(!pictureDecoded(asset));
        decodeAhead(ahead);
        for (const Asset asset : ahead) {
            const QImage shown = picture(asset);
            QVERIFY(pictureDecoded(asset));
            QVERIFY(!shown.isNull());
            QCOMPARE(shown, decodePicture(asset));
            QCOMPARE(picture(asset).constBits(), shown.constBits());
        }
    }

    void everyPictureDecodes_data()
    {
        QTest::addColumn<int>("asset");
        for (const PictureInfo &info : pictureCatalogue())
            QTest::newRow(info.id) << int(info.asset);
    }

    void everyPictureDecodes()
    {
        QFETCH(int, asset);
        const PictureInfo *info = pictureInfo(Asset(asset));
        QVERIFY(info);
        const QByteArrayView bytes = pictureBytes(info->asset);
        QVERIFY2(!bytes.isEmpty(), "not built into the program");
        if (info->format == PictureFormat::Bmp) {
            // Uncompressed 24-bit: BI_RGB, 24 bits per pixel, rows padded to 4 bytes.
            QVERIFY(bytes.startsWith("BM"));
            QCOMPARE(le32(bytes, 30), 0u);
            QCOMPARE(uchar(bytes.at(28)), uchar(24));
            const int row = (info->width * 3 + 3) / 4 * 4;
            QCOMPARE(bytes.size(), 54 + row * info->height);
        } else {
            const Frame frame = jpegFrame(bytes);
            QCOMPARE(frame.marker, info->format == PictureFormat::ProgressiveJpeg ? 0xC2 : 0xC0);
            QCOMPARE(frame.components, 3);
        }
        const QImage &image = picture(info->asset);
        QCOMPARE(image.size(), QSize(info->width, info->height));
        QVERIFY(!image.hasAlphaChannel());
    }

    void everyCopyIsThePictureSharper_data()
    {
        QTest::addColumn<int>("asset");
        QTest::addColumn<qreal>("scale");
        for (const PictureVariant &variant : pictureVariants())
            QTest::newRow(qPrintable(QString::fromLatin1(pictureInfo(variant.asset)->id) + u"@"_s +
                                     QString::fromLatin1(variant.scaleText) + u"x"_s))
                << int(variant.asset) << variant.scale;
    }

    // A copy for a high-density screen: built in, the picture's size times its scale (a part
    // pixel rounded up), and the same drawing in the same place: brought down to 1x it is
    // the 1x picture but for the blur of scaling, which at a part scale puts every edge
    // between pixels (a pixel off, the tables, charts and formulas differ by 7 to 33).
    void everyCopyIsThePictureSharper()
    {
        QFETCH(int, asset);
        QFETCH(qreal, scale);
        const PictureInfo *info = pictureInfo(Asset(asset));
        const QByteArrayView bytes = pictureBytes(info->asset, scale);
        QVERIFY2(!bytes.isEmpty(), "not built into the program");
        QVERIFY(bytes.startsWith("\x89PNG") || jpegFrame(bytes).marker == 0xC0);
        const QImage copy = decodePicture(info->asset, scale);
        QCOMPARE(copy.size(),
                 QSize(int(std::ceil(info->width * scale)), int(std::ceil(info->height * scale))));
        QVERIFY(!copy.hasAlphaChannel());
        const QImage at1x = decodePicture(info->asset);
        const QImage down =
            copy.copy(QRect(QPoint(0, 0), at1x.size() * scale))
                .scaled(at1x.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        const double mean = meanDifference(at1x, down);
        const double bound = scale == std::floor(scale) ? 4 : 16;
        QVERIFY2(mean < bound,
                 qPrintable(u"differs from the 1x picture by %1 on average"_s.arg(mean)));
    }

    // Which copy a screen gets: 1x up to ratio 1, else the copy made for it, else the next
    // sharper one, else the sharpest.
    void copyForTheScreen_data()
    {
        QTest::addColumn<int>("asset");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("scale");
        const int table = int(Asset::TableIntegerTypes), formula = int(Asset::FormulaHeron);
        QTest::newRow("table at 0.75") << table << 0.75 << 1.0;
        QTest::newRow("table at 1") << table << 1.0 << 1.0;
        QTest::newRow("table at 1.1") << table << 1.1 << 1.25;
        QTest::newRow("table at 1.25") << table << 1.25 << 1.25;
        QTest::newRow("table at 1.4") << table << 1.4 << 1.5;
        QTest::newRow("table at 1.5") << table << 1.5 << 1.5;
        QTest::newRow("table at 1.75") << table << 1.75 << 2.0;
        QTest::newRow("table at 3") << table << 3.0 << 2.0;
        QTest::newRow("formula at 1") << formula << 1.0 << 1.0;
        QTest::newRow("formula at 1.25") << formula << 1.25 << 2.0;
        QTest::newRow("formula at 1.5") << formula << 1.5 << 2.0;
        QTest::newRow("formula at 2") << formula << 2.0 << 2.0;
        QTest::newRow("formula at 2.5") << formula << 2.5 << 2.0;
    }

    void copyForTheScreen()
    {
        QFETCH(int, asset);
        QFETCH(qreal, ratio);
        QFETCH(qreal, scale);
        QCOMPARE(pictureScale(Asset(asset), ratio), scale);
    }

    void brokenJpegGivesNoPicture()
    {
        const QByteArrayView good = pictureBytes(Asset::FormulaPower);
        QVERIFY(decodeJpeg(QByteArrayView()).isNull());
        QVERIFY(decodeJpeg(good.first(good.size() / 3)).isNull() ||
                decodeJpeg(good.first(good.size() / 3)).size() == QSize(73, 23));
        QVERIFY(decodeJpeg(QByteArrayView("not a picture")).isNull());
    }

    void smallBoxCutsRightAndBottom()
    {
        TImage box;
        box.resize(200, 34);
        box.setAsset(Asset::FormulaHeron);
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage &whole = picture(Asset::FormulaHeron);
        QCOMPARE(whole.size(), QSize(213, 38));
        QCOMPARE(shown.size(), QSize(200, 34));
        QCOMPARE(shown, whole.copy(0, 0, 200, 34));
    }

    void centredBannerShowsItsMiddle()
    {
        TForm page; // white, as every page is
        page.resize(876, 47);
        auto *band = new TImage(&page);
        band->setGeometry(0, 0, 876, 47);
        band->setAsset(Asset::Banner);
        band->setCenter(true);
        const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage &banner = picture(Asset::Banner);
        // Columns 560 to 1435 of the picture; one white row above it, two below.
        QCOMPARE(shown.copy(0, 1, 876, 44), banner.copy(560, 0, 876, 44));
        QCOMPARE(shown.pixel(10, 0), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(10, 46), qRgb(255, 255, 255));
    }

    void onePictureDecodedOnceForEveryBox()
    {
        TImage onPage22;
        TImage onPage52;
        onPage22.resize(130, 24);
        onPage52.resize(122, 22);
        onPage22.setAsset(Asset::FormulaQuadraticEquation);
        onPage52.setAsset(Asset::FormulaQuadraticEquation);
        const QImage first = picture(Asset::FormulaQuadraticEquation);
        const QImage again = picture(Asset::FormulaQuadraticEquation);
        // One decoded image, shared: the same pixels, not a copy.
        QCOMPARE(first.cacheKey(), again.cacheKey());
        QCOMPARE(first.constBits(), again.constBits());
    }
};

QTEST_MAIN(Pictures)
#include "tst_pictures.moc"
