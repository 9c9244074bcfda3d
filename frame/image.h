#pragma once

#include "assets/pictures.h"

#include <QWidget>

// An image box: draws one picture of the catalogue unscaled, from the box's top-left corner
// or centred in it, cut off at the box's edges.
class TImage final : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    Asset asset() const { return m_asset; }
    void setAsset(Asset asset);
    bool center() const { return m_center; }
    void setCenter(bool center);
    // Where the picture's top-left pixel lies in the box.
    QPoint pictureOrigin() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Asset m_asset = Asset::None;
    bool m_center = false;
};
