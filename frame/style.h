#pragma once

#include <QProxyStyle>

// Fusion, with what a page on white needs of it: control outlines dark
// enough to find (at least 3:1 against white) and choice items whose text stands close to
// the indicator, as in a classic radio group; menu bar items as high as a classic menu
// bar's, so that a bar in the pages' 16 px face stands in a strip 20 px high.
class FrameStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    FrameStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
