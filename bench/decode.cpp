// Each picture's decode time: the median of 41 decodes of its built-in bytes, in ms.

#include "assets/pictures.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double medianDecodeMs(Asset asset, qreal scale)
{
    std::vector<double> times;
    for (int i = 0; i < 41; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QImage image = decodePicture(asset, scale);
        times.push_back(image.isNull() ? -1.0 : double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    for (const PictureInfo &info : pictureCatalogue())
        std::printf("decode_ms %s %.4f\n", info.id, medianDecodeMs(info.asset, 1));
    // The copies for high-density screens, decoded instead of the 1x picture there.
    for (const PictureVariant &variant : pictureVariants())
        std::printf("decode_ms %s@%sx %.4f\n", pictureInfo(variant.asset)->id, variant.scaleText,
                    medianDecodeMs(variant.asset, variant.scale));
    return 0;
}
