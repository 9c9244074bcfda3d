#include "frame/style.h"

#include <QStyleFactory>
#include <QStyleOption>

using namespace Qt::StringLiterals;

namespace {

// Fusion draws the outlines of check boxes, radio circles and fields in shades of the
// window colour (white on a page, so #C8C8C8 and lighter); from this grey they come out
// between #707070 and #848484. Styles that draw natively ignore it.
const QColor outlineBase(168, 168, 168);

} // namespace

// Fusion on every system: Windows' own style would draw other controls, outlines and metrics
// than the pages were laid out for.
FrameStyle::FrameStyle() : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}

int FrameStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                            const QWidget *widget) const
{
    if (metric == PM_RadioButtonLabelSpacing)
        return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize FrameStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                   const QSize &size, const QWidget *widget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuBarItem)
        s.setHeight(size.height() + 2);
    return s;
}

void FrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    // The same option with the darker base: the option's own type, so the style reads it all.
    const auto darker = [&](const auto *typed) {
        if (!typed)
            return false;
        auto copy = *typed;
        copy.palette.setColor(QPalette::Window, outlineBase);
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        return true;
    };
    switch (element) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        if (darker(qstyleoption_cast<const QStyleOptionButton *>(option)))
            return;
        break;
    case PE_FrameLineEdit:
        if (darker(qstyleoption_cast<const QStyleOptionFrame *>(option)))
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
