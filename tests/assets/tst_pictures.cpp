// The pictures as the program holds them: built in, decoded by its own decoder, drawn unscaled.

#include "assets/pictures.h"
#include "frame/form.h"
#include "frame/image.h"

#include <QApplication>
#include <QtTest>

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
