#include "frame/label.h"

#include <QFontMetrics>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    // Never rich text: listings hold "<" and "&" that must show as typed.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    restyle();
}

void TLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fit();
}

void TLabel::setGeometry(const QRect &rect)
{
    m_declaredSize = rect.size();
    QLabel::setGeometry(rect);
    fit();
}

void TLabel::setTextStyle(TextStyle style)
{
    m_style = style;
    if (style == TextStyle::Heading) {
        // The chapter heading spans its band with the text centred.
        m_autoSize = false;
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    restyle();
}

void TLabel::setNavy(bool navy)
{
    m_navy = navy;
    restyle();
}

void TLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fit();
}

void TLabel::setOpaque(bool opaque)
{
    m_opaque = opaque;
    setAutoFillBackground(opaque);
    restyle();
}

void TLabel::restyle()
{
    setFont(textstyle::font(m_style));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, textstyle::colour(m_style, m_navy));
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    fit();
}

void TLabel::fit()
{
    if (!m_autoSize) {
        resize(m_declaredSize);
        return;
    }
    const QString t = text();
    if (t.isEmpty()) {
        resize(1, 1);
        return;
    }
    // As high as QLabel's own layout of the lines, so that no line is cut; as wide as the
    // longest line's advance or ink (an italic's overhang), so that no glyph is cut.
    const QFontMetrics fm(font());
    const QSize laid =
        fm.boundingRect(QRect(0, 0, 100000, 100000), int(Qt::AlignLeft | Qt::AlignTop), t).size();
    int width = laid.width();
    for (const QString &line : t.split(u'\n'))
        width = std::max({width, fm.horizontalAdvance(line), fm.boundingRect(line).right() + 1});
    resize(std::max(width, 1), std::max(laid.height(), 1));
}
