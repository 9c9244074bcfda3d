#pragma once

#include <QImage>

// How far apart two images of the same size are: the mean difference of their colour
// components, 0 to 255.
double meanDifference(const QImage &a, const QImage &b);
