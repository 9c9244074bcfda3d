#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>
#include <span>

enum class Asset {
    None,
#define PICTURE(name, id, width, height, format, description) name,
#include "assets/catalogue.def"
#undef PICTURE
};

enum class PictureFormat { Jpeg, ProgressiveJpeg, Bmp };

struct PictureInfo
{
    Asset asset;
    const char *id;
    int width;
    int height;
    PictureFormat format;
    const char *description; // UTF-8, for a screen reader
};

// The catalogue in declaration order, without Asset::None.
std::span<const PictureInfo> pictureCatalogue();
const PictureInfo *pictureInfo(Asset asset);

// The encoded bytes built into the program (empty when the picture is missing).
QByteArrayView pictureBytes(Asset asset);

// Decoded on first use and kept for the rest of the run; every box that shows the picture
// shares this one image (QImage is implicitly shared). A null image for Asset::None or an
// undecodable picture.
QImage picture(Asset asset);
// Whether picture() has decoded it yet: nothing is decoded before it is first drawn, but for
// what decodeAhead was given.
bool pictureDecoded(Asset asset);
// Decodes these pictures on a worker thread of their own, once per run, so that the window
// showing them first need not; picture() waits for one still being decoded.
void decodeAhead(const QList<Asset> &assets);

// The built-in bytes decoded anew, into RGB32; what picture() keeps.
QImage decodePicture(Asset asset);

// JPEG (baseline or progressive) through libturbojpeg; a null image on any error.
QImage decodeJpeg(QByteArrayView data);
