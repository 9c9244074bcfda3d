#include "assets/pictures.h"

#include <QResource>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array kCatalogue{
#define PICTURE(name, id, width, height, format, description)                                      \
    PictureInfo{Asset::name, id, width, height, PictureFormat::format, description},
#define VARIANT(name, scale, format)
#include "assets/catalogue.def"
#undef VARIANT
#undef PICTURE
};

constexpr std::array kVariants{
#define PICTURE(name, id, width, height, format, description)
#define VARIANT(name, scale, format)                                                               \
    PictureVariant{Asset::name, scale, #scale, PictureFormat::format},
#include "assets/catalogue.def"
#undef VARIANT
#undef PICTURE
};

const PictureVariant *pictureVariant(Asset asset, qreal scale)
{
    for (const auto &variant : kVariants)
        if (variant.asset == asset && variant.scale == scale)
            return &variant;
    return nullptr;
}

struct TjHandle
{
    tjhandle handle = tjInitDecompress();
    ~TjHandle()
    {
        if (handle)
            tjDestroy(handle);
    }
};

} // namespace

std::span<const PictureInfo> pictureCatalogue()
{
    return kCatalogue;
}

const PictureInfo *pictureInfo(Asset asset)
{
    for (const auto &info : kCatalogue)
        if (info.asset == asset)
            return &info;
    return nullptr;
}

std::span<const PictureVariant> pictureVariants()
{
    return kVariants;
}

qreal pictureScale(Asset asset, qreal ratio)
{
    // The smallest copy at least as sharp as the screen; failing that, the sharpest one.
    qreal enough = ratio <= 1 ? 1 : 0;
    qreal sharpest = 1;
    for (const auto &variant : kVariants) {
        if (variant.asset != asset)
            continue;
        if (variant.scale >= ratio && (enough == 0 || variant.scale < enough))
            enough = variant.scale;
        sharpest = std::max(sharpest, variant.scale);
    }
    return enough != 0 ? enough : sharpest;
}

namespace {

// The built-in copy of a picture at a scale: the picture itself at 1, else one of its variants.
struct Copy
{
    const PictureInfo *info = nullptr;
    const PictureVariant *variant = nullptr;
    PictureFormat format = PictureFormat::Jpeg;
};

std::optional<Copy> findCopy(Asset asset, qreal scale)
{
    const PictureInfo *info = pictureInfo(asset);
    const PictureVariant *variant = pictureVariant(asset, scale);
    if (!info || (scale != 1 && !variant))
        return std::nullopt;
    return Copy{info, variant, variant ? variant->format : info->format};
}

} // namespace

QByteArrayView pictureBytes(Asset asset, qreal scale)
{
    const std::optional<Copy> copy = findCopy(asset, scale);
    if (!copy)
        return {};
    // assets/<id>.jpg, and a variant assets/<id>@<scale>x.png
    const QString suffix = copy->format == PictureFormat::Bmp   ? u".bmp"_s
                           : copy->format == PictureFormat::Png ? u".png"_s
                                                                : u".jpg"_s;
    const QString scaled =
        copy->variant ? u"@"_s + QString::fromLatin1(copy->variant->scaleText) + u"x"_s : QString();
    const QString path = u":/assets/"_s + QString::fromLatin1(copy->info->id) + scaled + suffix;
    // Pictures are stored without compression, so the resource's bytes are usable in place.
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArrayView(resource.data(), resource.size());
}

QImage decodeJpeg(QByteArrayView data)
{
    if (data.isEmpty())
        return {};
    TjHandle tj;
    if (!tj.handle)
        return {};
    auto *bytes = reinterpret_cast<unsigned char *>(const_cast<char *>(data.data()));
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(tj.handle, bytes, static_cast<unsigned long>(data.size()), &width,
                            &height, &subsampling, &colourspace) != 0)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // BGRX in memory is exactly QImage's RGB32 on a little-endian machine.
    if (tjDecompress2(tj.handle, bytes, static_cast<unsigned long>(data.size()), image.bits(),
                      width, static_cast<int>(image.bytesPerLine()), height, TJPF_BGRX, 0) != 0)
        return {};
    return image;
}

QImage decodePicture(Asset asset, qreal scale)
{
    const std::optional<Copy> copy = findCopy(asset, scale);
    if (!copy)
        return {};
    const QByteArrayView bytes = pictureBytes(asset, scale);
    switch (copy->format) {
    case PictureFormat::Bmp:
        return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    case PictureFormat::Png:
        return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
    case PictureFormat::Jpeg:
    case PictureFormat::ProgressiveJpeg:
        break;
    }
    return decodeJpeg(bytes);
}

namespace {

// One slot per copy: the pictures at 1 by their enum value, then the variants in
// declaration order; nothing ever moves once handed out.
struct Decoded
{
    QImage image;
    bool tried = false;
};
std::array<Decoded, kCatalogue.size() + 1 + kVariants.size()> decoded;

std::size_t slotOf(Asset asset, qreal scale)
{
    if (scale == 1)
        return static_cast<std::size_t>(asset);
    const PictureVariant *variant = pictureVariant(asset, scale);
    return variant ? kCatalogue.size() + 1 + std::size_t(variant - kVariants.data()) : 0;
}

} // namespace

QImage picture(Asset asset, qreal ratio)
{
    if (asset == Asset::None || !pictureInfo(asset))
        return {};
    const qreal scale = pictureScale(asset, ratio);
    Decoded &d = decoded[slotOf(asset, scale)];
    if (!d.tried) {
        d.tried = true;
        d.image = decodePicture(asset, scale);
        d.image.setDevicePixelRatio(scale);
    }
    return d.image;
}

bool pictureDecoded(Asset asset, qreal scale)
{
    const std::size_t slot = asset == Asset::None || !pictureInfo(asset) ? 0 : slotOf(asset, scale);
    return slot != 0 && decoded[slot].tried;
}

bool pictureDecoded(Asset asset)
{
    if (pictureDecoded(asset, 1))
        return true;
    for (const auto &variant : kVariants)
        if (variant.asset == asset && pictureDecoded(asset, variant.scale))
            return true;
    return false;
}
