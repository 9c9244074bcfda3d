#include "assets/pictures.h"

#include <QResource>
#include <turbojpeg.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array kCatalogue{
#define PICTURE(name, id, width, height, format, description)                                      \
    PictureInfo{Asset::name, id, width, height, PictureFormat::format, description},
#include "assets/catalogue.def"
#undef PICTURE
};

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

QByteArrayView pictureBytes(Asset asset)
{
    const PictureInfo *info = pictureInfo(asset);
    if (!info)
        return {};
    const QString path = u":/assets/"_s + QString::fromLatin1(info->id) +
                         (info->format == PictureFormat::Bmp ? u".bmp"_s : u".jpg"_s);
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

QImage decodePicture(Asset asset)
{
    const PictureInfo *info = pictureInfo(asset);
    if (!info)
        return {};
    const QByteArrayView bytes = pictureBytes(asset);
    if (info->format == PictureFormat::Bmp)
        return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    return decodeJpeg(bytes);
}

namespace {

// One slot per asset, indexed by its enum value, so nothing ever moves once handed out. Each is
// decoded once, by whichever thread asks first; a second asker waits for that decode.
struct Decoded
{
    std::once_flag once;
    std::atomic<bool> tried = false;
    QImage image;
};
std::array<Decoded, kCatalogue.size() + 1> decoded;
// Declared after the slots, so that it is joined before they go.
std::jthread worker;

Decoded *slotOf(Asset asset)
{
    const auto slot = static_cast<std::size_t>(asset);
    if (asset == Asset::None || slot >= decoded.size())
        return nullptr;
    return &decoded[slot];
}

QImage decodeInto(Asset asset)
{
    Decoded *d = slotOf(asset);
    if (!d)
        return {};
    std::call_once(d->once, [d, asset] {
        d->image = decodePicture(asset);
        d->tried = true;
    });
    return d->image;
}

} // namespace

QImage picture(Asset asset)
{
    return decodeInto(asset);
}

bool pictureDecoded(Asset asset)
{
    const Decoded *d = slotOf(asset);
    return d && d->tried;
}

void decodeAhead(const QList<Asset> &assets)
{
    if (assets.isEmpty() || worker.joinable())
        return;
    worker = std::jthread([assets] {
        for (const Asset asset : assets)
            decodeInto(asset);
    });
}
