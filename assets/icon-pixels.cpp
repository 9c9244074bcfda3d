// Build tool: writes each icon PNG as raw premultiplied ARGB32 pixels (icon-N.argb, N x N), so
// that the program hands them to its window icon without decoding anything at start-up.
//   icon-pixels OUT_DIR icon-16.png icon-32.png ...

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon-pixels OUT_DIR PNG...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString png = QString::fromLocal8Bit(argv[i]);
        const QImage image = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "icon-pixels: %s is not a square picture\n", argv[i]);
            return 1;
        }
        QFile raw(out + u'/' + QFileInfo(png).completeBaseName() + QStringLiteral(".argb"));
        bool written = raw.open(QIODevice::WriteOnly);
        // Rows without padding: 4 bytes a pixel.
        for (int y = 0; written && y < image.height(); ++y)
            written = raw.write(reinterpret_cast<const char *>(image.constScanLine(y)),
                                image.width() * 4) == image.width() * 4;
        // A short file would only be skipped at start-up: the window would lack that size.
        if (!written || !raw.flush()) {
            std::fprintf(stderr, "icon-pixels: cannot write %s\n", qPrintable(raw.fileName()));
            return 1;
        }
    }
    return 0;
}
