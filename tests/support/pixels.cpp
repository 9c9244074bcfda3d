/*
 * Compares two images pixel by pixel in red, green and blue, leaving alpha out.
 */
#include "tests/support/pixels.h"

#include <cstdlib>

double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    // Three components per pixel: red alone off by 30 everywhere gives 10.
    return sum / (3.0 * a.width() * a.height());
}
