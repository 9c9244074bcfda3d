#include "frame/image.h"

#include <QPainter>

#include <cmath>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::setAsset(Asset asset)
{
    m_asset = asset;
    // Decoded on the first paint, not while the page is built.
    update();
}

void TImage::setCenter(bool center)
{
    m_center = center;
    update();
}

QPoint TImage::pictureOrigin() const
{
    if (!m_center)
        return {0, 0};
    // From the catalogue's size, so that placing a picture never decodes it.
    const PictureInfo *info = pictureInfo(m_asset);
    if (!info)
        return {0, 0};
    // Half the difference, the half pixel dropped towards zero: an odd extra pixel of
    // height goes below the picture.
    return {(width() - info->width) / 2, (height() - info->height) / 2};
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Device pixels per pixel of the page where this paint lands: the screen's, or that of
    // the image a page is rendered into.
    const qreal ratio = painter.deviceTransform().m11();
    const QImage image = picture(m_asset, ratio);
    if (image.isNull())
        return;
    // A copy made for this ratio lies pixel on device pixel, and at whole factors nearest
    // pixels keep every row; in between they would double some rows and drop others.
    const qreal scale = ratio / image.devicePixelRatio();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
    painter.drawImage(pictureOrigin(), image);
}
