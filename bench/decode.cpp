// Each picture's decode time: the median of 41 decodes of its built-in bytes, in ms.

#include "assets/pictures.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    for (const PictureInfo &info : pictureCatalogue()) {
        std::vector<double> times;
        for (int i = 0; i < 41; ++i) {
            QElapsedTimer clock;
            clock.start();
            const QImage image = decodePicture(info.asset);
            times.push_back(image.isNull() ? -1.0 : double(clock.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::printf("decode_ms %s %.4f\n", info.id, times[times.size() / 2]);
    }
    return 0;
}
