#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>
#include <span>

enum class Asset {
    None,
#define PICTURE(name, id, width, height, format, description) name,
#define VARIANT(name, scale, format)
#include "assets/catalogue.def"
#undef VARIANT
#undef PICTURE
};

enum class PictureFormat { Jpeg, ProgressiveJpeg, Bmp, Png };

struct PictureInfo
{
    Asset asset;
    const char *id;
    int width;
    int height;
    PictureFormat format;
    const char *description; // UTF-8, for a screen reader
};

// A copy of a picture rendered from its drawing for screens of a higher device pixel ratio.
struct PictureVariant
{
    Asset asset;
    qreal scale;
    const char *scaleText; // as in the file name: "1.25", "2"
    PictureFormat format;
};

// The catalogue in declaration order, without Asset::None.
std::span<const PictureInfo> pictureCatalogue();
const PictureInfo *pictureInfo(Asset asset);
// Every sharper copy, in declaration order.
std::span<const PictureVariant> pictureVariants();

// The copy to draw on a screen of this device pixel ratio: 1 up to ratio 1, else the copy of
// exactly that scale, else the next sharper one, else the sharpest.
qreal pictureScale(Asset asset, qreal ratio);

// The encoded bytes built into the program (empty when the picture or copy is missing).
QByteArrayView pictureBytes(Asset asset, qreal scale = 1);

// The copy for this device pixel ratio, decoded on first use and kept for the rest of the
// run, its devicePixelRatio() the copy's scale; every box that shows it shares this one image
// (QImage is implicitly shared). A null image for Asset::None or an undecodable picture.
QImage picture(Asset asset, qreal ratio = 1);
// Whether picture() has decoded any copy of it yet, or the copy of this scale: nothing is
// decoded before it is drawn, but for what decodeAhead was given, and only the copy the
// screen needs.
bool pictureDecoded(Asset asset);
bool pictureDecoded(Asset asset, qreal scale);
// Decodes the copies of these pictures for this device pixel ratio on a worker thread of
// their own, once per run, so that the window showing them first need not; picture() waits
// for one still being decoded.
void decodeAhead(const QList<Asset> &assets, qreal ratio = 1);

// The built-in bytes of one copy decoded anew, into RGB32 at ratio 1; what picture() keeps.
QImage decodePicture(Asset asset, qreal scale = 1);

// JPEG (baseline or progressive) through libturbojpeg; a null image on any error.
QImage decodeJpeg(QByteArrayView data);
