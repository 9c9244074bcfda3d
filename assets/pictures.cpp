#include "assets/pictures.h"

#include <QResource>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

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

// One slot per copy: the pictures at 1 by their enum value, then the variants in declaration
// order; nothing ever moves once handed out. Each is decoded once, by whichever thread asks
// first; a second asker waits for that decode.
struct Decoded
{
    std::once_flag once;
    std::atomic<bool> tried = false;
    QImage image;
};
std::array<Decoded, kCatalogue.size() + 1 + kVariants.size()> decoded;
#if QT_CONFIG(thread)
// Declared after the slots, so that it is joined before they go.
std::jthread worker;
#endif

Decoded *slotOf(Asset asset, qreal scale)
{
    if (asset == Asset::None || !pictureInfo(asset))
        return nullptr;
    if (scale == 1)
        return &decoded[static_cast<std::size_t>(asset)];
    const PictureVariant *variant = pictureVariant(asset, scale);
    return variant ? &decoded[kCatalogue.size() + 1 + std::size_t(variant - kVariants.data())]
                   : nullptr;
}

QImage decodeInto(Asset asset, qreal ratio)
{
    const qreal scale = pictureScale(asset, ratio);
    Decoded *d = slotOf(asset, scale);
    if (!d)
        return {};
    std::call_once(d->once, [d, asset, scale] {
        d->image = decodePicture(asset, scale);
        d->image.setDevicePixelRatio(scale);
        d->tried = true;
    });
    return d->image;
}

} // namespace

QImage picture(Asset asset, qreal ratio)
{
    return decodeInto(asset, ratio);
}

bool pictureDecoded(Asset asset, qreal scale)
{
    const Decoded *d = slotOf(asset, scale);
    return d && d->tried;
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

void decodeAhead(const QList<Asset> &assets, qreal ratio)
{
#if QT_CONFIG(thread)
    if (assets.isEmpty() || worker.joinable())
        return;
    worker = std::jthread([assets, ratio] {
        for (const Asset asset : assets)
            decodeInto(asset, ratio);
    });
#else
    // Without threads (the browser build) each picture is decoded when a page first needs it.
    (void)assets;
    (void)ratio;
#endif
}
