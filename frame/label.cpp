#include "frame/label.h"

#include "frame/form.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <QPointer>
#include <QRawFont>
#include <QStyleOption>
#include <QTextLayout>

#include <array>
#include <cmath>

namespace {
QFont styleFont(TextStyle style);
}

// QLabel::setText is not virtual, but it always tells the parent's layout that the label's
// contents changed (through updateGeometry). An empty layout of our own on the parent turns
// that notice into a refit of its labels, whichever pointer the text was set through.
class LabelSizer final : public QLayout
{
public:
    explicit LabelSizer(QWidget *parent) : QLayout(parent)
    {
        setSizeConstraint(QLayout::SetNoConstraint);
        setContentsMargins(0, 0, 0, 0);
    }
    void addItem(QLayoutItem *item) override { delete item; }
    QLayoutItem *itemAt(int) const override { return nullptr; }
    QLayoutItem *takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    QSize sizeHint() const override { return {}; }
    void watch(TLabel *label) { m_labels.append(label); }
    void invalidate() override
    {
        QLayout::invalidate();
        QWidget *owner = parentWidget();
        // Before its window is polished a label is measured on its polish anyway. Showing a
        // page notifies once per child, so a label that has not changed returns at once.
        if (!owner || !owner->window()->testAttribute(Qt::WA_WState_Polished))
            return;
        for (const QPointer<TLabel> &label : std::as_const(m_labels))
            if (label && label->parentWidget() == owner)
                label->fit();
    }

private:
    QList<QPointer<TLabel>> m_labels;
};

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    // Never rich text: listings hold "<" and "&" that must show as typed.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    // Most of the book's texts are in the prose font: the first label on a page gives it to
    // its window, early, so that the labels after it inherit it instead of each setting it. (A
    // window without texts, the menu strip, keeps the toolkit's font for its bar.)
    QWidget *page = window();
    if (page != this && qobject_cast<TForm *>(page) && !page->testAttribute(Qt::WA_SetFont))
        page->setFont(::styleFont(TextStyle::Prose));
    watchParent();
    restyle();
}

void TLabel::watchParent()
{
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    if (!owner->layout())
        new LabelSizer(owner);
    if (auto *sizer = dynamic_cast<LabelSizer *>(owner->layout()))
        sizer->watch(this);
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

// One font and one palette per style, shared by every label that has it: setting an equal
// one again costs little, building and resolving a new one for each label a lot.
QFont styleFont(TextStyle style)
{
    static std::array<QFont, int(TextStyle::Default)> fonts;
    static std::array<bool, int(TextStyle::Default)> made{};
    const auto i = std::size_t(style);
    if (i >= fonts.size())
        return textstyle::font(style); // the toolkit's default: read it each time
    if (!made[i]) {
        fonts[i] = textstyle::font(style);
        made[i] = true;
    }
    return fonts[i];
}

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
    return ::styleFont(m_style);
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
    const Qt::Alignment align = alignment();
    const QString t = text();
    if (t.isEmpty() || (align & ~(Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignTop))) {
        QLabel::paintEvent(event);
        return;
    }
    // QLabel lays its text out and shapes it anew on every paint, which is most of a page
    // flip: the lines are laid out once per text, font and pitch, as QLabel places them (at
    // the font's spacing, a line on whole pixels, or a pitch apart, each where it would
    // stand alone), and drawn as it draws them.
    const int step = pitch();
    const QTextLayout &laid = lines(t);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    // A line a pitch apart is drawn in a box of its own height, as a label of that line
    // alone would be: where lines stand closer than that, neither reaches into the other.
    const bool pitched = step > 0 && laid.lineCount() > 1;
    for (int i = 0; i < laid.lineCount(); ++i) {
        const QTextLine line = laid.lineAt(i);
        const qreal x = (align & Qt::AlignHCenter) ? (width() - line.horizontalAdvance()) / 2 : 0;
        if (pitched) {
            painter.save();
            painter.setClipRect(QRect(0, int(line.y()), width(), int(std::ceil(line.height()))),
                                Qt::IntersectClip);
        }
        line.draw(&painter, QPointF(x, 0));
        if (pitched)
            painter.restore();
    }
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
        m_measuredBox = t.isEmpty() ? QSize(1, 1) : textBox(lines(t), font());
        m_measured = true;
    }
    if (size() != m_measuredBox)
        resize(m_measuredBox);
}

namespace {

// Whether QFontMetrics would shape the line as more than one run (Latin inside Russian
// prose), or count blanks past its last glyph: then its own measures are asked for.
bool needsOwnMeasure(QStringView line)
{
    if (line.isEmpty() || line.back().isSpace())
        return !line.isEmpty();
    QChar::Script seen = QChar::Script_Common;
    for (const QChar c : line) {
        const QChar::Script s = c.script();
        if (s == QChar::Script_Common || s == QChar::Script_Inherited)
            continue;
        if (seen != QChar::Script_Common && s != seen)
            return true;
        seen = s;
    }
    return false;
}

// The ink's right edge of one laid-out line, reckoned as QFontMetrics::boundingRect does
// for a run of one script: from the leftmost ink, each glyph's box from its pixel column.
int inkRight(const QTextLine &line)
{
    qreal left = 0, right = 0;
    bool any = false;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF box = raw.boundingRect(glyphs.at(i));
            const qreal x = positions.at(i).x() + box.x();
            left = any ? std::min(left, x) : x;
            right = any ? std::max(right, std::ceil(x) + box.width()) : std::ceil(x) + box.width();
            any = true;
        }
    }
    return any ? qRound(left) + qRound(right - left) : 0;
}

} // namespace

std::unique_ptr<QTextLayout> TLabel::laidOut(const QString &text, const QFont &font, int pitch)
{
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(lines, font);
    layout->setCacheEnabled(true);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::ManualWrap);
    layout->setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(0x01000000);
        // Lines sit on whole pixels.
        height = pitch > 0 ? line.lineNumber() * pitch : std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout->endLayout();
    return layout;
}

void TLabel::prepareLines()
{
    // Measured here too: a label polished on its own before its page was is not measured by
    // the page's polish.
    fit();
    const QString t = text();
    if (!t.isEmpty())
        lines(t);
}

void TLabel::forgetLines()
{
    m_lines.reset();
}

const QTextLayout &TLabel::lines(const QString &text)
{
    const int step = pitch();
    if (!m_lines || m_linesPitch != step || m_linesFont != font() || m_linesText != text) {
        m_lines = laidOut(text, font(), step);
        m_linesText = text;
        m_linesFont = font();
        m_linesPitch = step;
    }
    return *m_lines;
}

QSize TLabel::textBox(const QTextLayout &layout, const QFont &font)
{
    // One layout of all lines, as QLabel's own (unwrapped), read for the height, the advance
    // and most lines' ink together, so that a text is shaped once; the few lines that
    // QFontMetrics would shape differently are measured as it does.
    const QString lines = layout.text();
    qreal height = 0;
    qreal natural = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        height = line.y() + line.height();
        natural = std::max(natural, line.naturalTextWidth());
    }
    int width = int(std::ceil(natural));
    const QFontMetrics fm(font);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QStringView view = QStringView(lines).mid(line.textStart(), line.textLength());
        if (view.endsWith(QChar::LineSeparator))
            view.chop(1);
        if (needsOwnMeasure(view)) {
            const QString own = view.toString();
            width = std::max({width, fm.horizontalAdvance(own), fm.boundingRect(own).right() + 1});
        } else {
            // Without trailing blanks the advance is within the layout's width already.
            width = std::max(width, inkRight(line));
        }
    }
    return {std::max(width, 1), std::max(int(std::ceil(height)), 1)};
}
