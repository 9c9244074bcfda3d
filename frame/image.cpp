#include "frame/image.h"

#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::setAsset(Asset asset)
{
    m_asset = asset;
    // Decode while the page is built, not on its first paint.
    picture(asset);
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
    const QImage &image = picture(m_asset);
    // Half the difference, the half pixel dropped towards zero: an odd extra pixel of
    // height goes below the picture.
    return {(width() - image.width()) / 2, (height() - image.height()) / 2};
}

void TImage::paintEvent(QPaintEvent *)
{
    const QImage &image = picture(m_asset);
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(pictureOrigin(), image);
}
