#include "frame/label.h"

#include "frame/form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// QLabel::setText is not virtual. A label whose text changes asks its container to lay it out
// again (QWidget::updateGeometry posts a LayoutRequest to a shown container without a layout):
// the labels of that container are fitted then, before the next paint, whichever pointer the
// text was set through.
class LabelSizer final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            for (QObject *child : watched->children())
                if (auto *label = qobject_cast<TLabel *>(child))
                    label->fit();
        return false;
    }
};

namespace {

// One filter on every container of labels, made with the application object and gone with it.
QObject *labelSizer()
{
    static QPointer<LabelSizer> sizer;
    if (!sizer)
        sizer = new LabelSizer(QCoreApplication::instance());
    return sizer;
}

} // namespace

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    // Never rich text: listings hold "<" and "&" that must show as typed. QLabel's own
    // defaults already give no wrapping, no margin, no indent without a frame, no background.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Most of the book's texts are in the prose font: the first label on a page gives it to
    // its window, early, so that the labels after it inherit it instead of each setting it. (A
    // window without texts, the menu strip, keeps the toolkit's font for its bar.)
    QWidget *page = window();
    if (page != this && qobject_cast<TForm *>(page) && !page->testAttribute(Qt::WA_SetFont))
        page->setFont(textstyle::font(TextStyle::Prose));
    watchParent();
    restyle();
}

void TLabel::watchParent()
{
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    owner->installEventFilter(labelSizer());
}

void TLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fit();
    if (m_style == TextStyle::Feedback && !text.isEmpty())
        emit verdictShown();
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

namespace {

// One palette per colour, shared by every label that has it.
QPalette colourPalette(const QColor &text)
{
    static QList<std::pair<QRgb, QPalette>> palettes;
    for (const auto &[rgb, palette] : std::as_const(palettes))
        if (rgb == text.rgb())
            return palette;
    // Only the two roles set here override what the label inherits from its page.
    QPalette p;
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, Qt::white);
    palettes.append({text.rgb(), p});
    return p;
}

} // namespace

QFont TLabel::styleFont() const
{
    return textstyle::font(m_style);
}

void TLabel::restyle()
{
    const int applied = int(m_style) * 2 + int(m_navy);
    if (applied != m_applied) {
        m_applied = applied;
        // A label whose window (or panel) has its font already sets none of its own: most of
        // the book's texts are in the prose font, which every page window has.
        const QFont own = styleFont();
        if (testAttribute(Qt::WA_SetFont) || font() != own)
            setFont(own);
        // A black text on a white page inherits both colours already; a palette of its own
        // would only cost its resolving.
        const QColor text = textstyle::colour(m_style, m_navy);
        const QPalette &inherited = palette();
        if (testAttribute(Qt::WA_SetPalette) || inherited.color(QPalette::WindowText) != text ||
            inherited.color(QPalette::Window) != QColor(Qt::white))
            setPalette(colourPalette(text));
    }
    fit();
}

bool TLabel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        watchParent();
        fit();
        break;
    case QEvent::Polish:
        // The page is about to be shown (or drawn) for the first time: measure now.
    case QEvent::Show:
        // An explicitly hidden label tells no layout of its changes.
        fit();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_measured = false;
        fit();
    }
    QLabel::changeEvent(event);
}

void TLabel::resizeEvent(QResizeEvent *event)
{
    // A resize through a QWidget pointer: the text decides the size all the same.
    QLabel::resizeEvent(event);
    fit();
}

int TLabel::pitch() const
{
    return m_linePitch > 0 ? m_linePitch : textstyle::linePitch(m_style);
}

void TLabel::setLinePitch(int pitch)
{
    m_linePitch = pitch;
    m_measured = false;
    fit();
    update();
}

void TLabel::paintEvent(QPaintEvent *event)
{
    const QString t = text();
    if (t.isEmpty() || alignment() != (Qt::AlignLeft | Qt::AlignTop)) {
        QLabel::paintEvent(event);
        return;
    }
    // QLabel lays its text out and shapes it anew on every paint, most of a page flip: the
    // lines are laid out once per text, font and pitch, and drawn as QLabel draws them.
    const QTextLayout &laid = lines(t);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    // A line a pitch apart is drawn in a box of its own height, as a label of that line
    // alone would be: where lines stand closer than that, neither reaches into the other.
    const bool pitched = pitch() > 0 && laid.lineCount() > 1;
    for (int i = 0; i < laid.lineCount(); ++i) {
        const QTextLine line = laid.lineAt(i);
        if (pitched)
            painter.setClipRect(
                QRect(0, int(line.y()), width(), int(std::ceil(line.height()))));
        line.draw(&painter, QPointF(0, 0));
    }
}

const QTextLayout &TLabel::lines(const QString &text)
{
    const int step = pitch();
    if (m_lines && m_linesPitch == step && m_linesFont == font() && m_linesText == text)
        return *m_lines;
    // One layout of all lines, as QLabel's: its lines a pitch apart, or as far apart as
    // QLabel sets two lines of the font.
    const int spacing = step > 0 ? step
                                 : lineBox(QStringLiteral("x\nx"), font()).height() -
                                       lineBox(QStringLiteral("x"), font()).height();
    QString separated = text;
    separated.replace(u'\n', QChar::LineSeparator);
    m_lines = std::make_unique<QTextLayout>(separated, font());
    m_lines->setCacheEnabled(true);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::ManualWrap);
    m_lines->setTextOption(option);
    m_lines->beginLayout();
    for (QTextLine line = m_lines->createLine(); line.isValid(); line = m_lines->createLine()) {
        line.setLineWidth(0x1000000);
        line.setPosition(QPointF(0, line.lineNumber() * spacing));
    }
    m_lines->endLayout();
    m_linesText = text;
    m_linesFont = font();
    m_linesPitch = step;
    return *m_lines;
}

void TLabel::fit()
{
    if (!m_autoSize) {
        if (size() != m_declaredSize)
            resize(m_declaredSize);
        return;
    }
    // The texts of a page are measured when it is first shown, not while the book is built:
    // until then nothing looks at their boxes, and most pages are never opened at all.
    if (!isWindow() && !window()->testAttribute(Qt::WA_WState_Polished))
        return;
    const QString t = text();
    const bool same =
        m_measured &&
        ((t.constData() == m_measuredText.constData() && t.size() == m_measuredText.size()) ||
         t == m_measuredText);
    if (!same) {
        m_measuredText = t;
        m_measuredBox = t.isEmpty() ? QSize(1, 1) : textBox(t, font(), pitch());
        m_measured = true;
    }
    if (size() != m_measuredBox)
        resize(m_measuredBox);
}

void TLabel::prepareLines()
{
    // Measured here too: a label polished on its own before its page was is not measured by
    // the page's polish.
    fit();
    const QString t = text();
    if (!t.isEmpty() && alignment() == (Qt::AlignLeft | Qt::AlignTop))
        lines(t);
}

void TLabel::forgetLines()
{
    m_lines.reset();
}

QSize TLabel::lineBox(const QString &lines, const QFont &font)
{
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, 0x1000000, 0x1000000), int(Qt::AlignLeft | Qt::AlignTop), lines)
        .size();
}

QSize TLabel::textBox(const QString &text, const QFont &font, int pitch)
{
    // As QLabel lays the lines out, but as wide as each line's advance (blanks left at its end
    // for a bold term) and ink (an italic's overhang) too, so that no glyph is cut.
    const QFontMetrics fm(font);
    const QStringList lines = text.split(u'\n');
    const QSize laid = lineBox(text, font);
    int width = laid.width();
    for (const QString &line : lines)
        width = std::max({width, fm.horizontalAdvance(line), fm.boundingRect(line).right() + 1});
    const int height = pitch > 0 && lines.size() > 1
                           ? int(lines.size() - 1) * pitch + lineBox(lines.last(), font).height()
                           : laid.height();
    return {std::max(width, 1), std::max(height, 1)};
}
