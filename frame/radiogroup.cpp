#include "frame/radiogroup.h"

#include "frame/textstyle.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace {

constexpr int kItemInset = 3; // from the group's frame to an item's indicator
constexpr int kItemRoom = 8;  // kept free between an item's text and the frame
// An item too long for its group is set tighter, as a typesetter tightens a line, by at
// most this much between two letters.
constexpr qreal kMostTightening = 0.6;
// The group's line: the palette's mid grey, #B8B8B8 on a white page (2:1), is barely seen;
// this one stands out as the controls' outlines do (3.7:1).
const QColor frameLine(132, 132, 132);

// How much tighter (px between letters, <= 0) text must be set to end room px before
// right, when set from left in font.
qreal tightening(const QString &text, const QFont &font, int left, int right)
{
    const int ink = QFontMetrics(font).boundingRect(text).right() + 1;
    const int over = left + ink + kItemRoom - right;
    if (over <= 0 || text.size() < 2)
        return 0;
    return -std::min(kMostTightening, qreal(over) / (text.size() - 1));
}

} // namespace

TRadioGroup::TRadioGroup(QWidget *parent)
    : QFrame(parent), m_group(new QButtonGroup(this))
{
    setFrameStyle(QFrame::NoFrame);
    setFont(textstyle::font(TextStyle::Choice));
    m_lineHeight = fontMetrics().height();
    setFocusPolicy(Qt::NoFocus);
    m_group->setExclusive(true);
    // idToggled(id, true) arrives once per real change of the choice, never on a re-click.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        updateTabStop();
        emit clicked();
    });
}

TRadioGroup::~TRadioGroup()
{
    qDeleteAll(std::exchange(m_buttons, {}));
}

void TRadioGroup::setItems(const QStringList &items)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        button->setObjectName(QStringLiteral("Item%1").arg(i));
        // Read without the blanks that set the text off from its button.
        button->setAccessibleName(items.at(i).simplified());
        button->setFont(textstyle::font(TextStyle::Choice));
        button->installEventFilter(this);
        m_group->addButton(button, i);
        m_buttons.append(button);
    }
    // Keep the group's place in the window's tab order: the items follow the frame itself.
    QWidget *previous = this;
    for (QRadioButton *button : m_buttons) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    m_laidOut = QSize();
    layoutItems();
    updateTabStop();
}

int TRadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons.at(index)->setChecked(true);
}

void TRadioGroup::updateTabStop()
{
    const int chosen = itemIndex();
    for (int i = 0; i < m_buttons.size(); ++i) {
        const bool stop = chosen >= 0 ? i == chosen : i == 0;
        m_buttons.at(i)->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool TRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right)
        step = 1;
    else if (key == Qt::Key_Up || key == Qt::Key_Left)
        step = -1;
    const int from = m_buttons.indexOf(static_cast<QRadioButton *>(watched));
    if (step == 0 || from < 0 || m_buttons.isEmpty())
        return QFrame::eventFilter(watched, event);
    // Arrow keys move the choice itself, wrapping round, as a native choice group does.
    const int to = (from + step + m_buttons.size()) % m_buttons.size();
    m_buttons.at(to)->setChecked(true);
    m_buttons.at(to)->setFocus(Qt::TabFocusReason);
    return true;
}

int TRadioGroup::frameTop() const
{
    // A group box draws its frame half a caption line down, caption or not; a few pixels
    // more keep it clear of the descenders of a prompt set right above the group, where it
    // would read as an underline.
    return m_lineHeight / 2 + 4;
}

int TRadioGroup::itemHeight() const
{
    // As the style sizes a radio button of one line: the indicator, or a line of text with its
    // margins, whichever is higher. A line is as high whatever its text in a font without
    // fallbacks, so it is asked once per font, of one glyph, not of every group's texts.
    static QList<std::pair<QFont, int>> heights;
    const QRadioButton *first = m_buttons.first();
    const QFont font = first->font();
    for (const auto &[seen, height] : std::as_const(heights))
        if (seen == font)
            return height;
    QStyleOptionButton option;
    option.initFrom(first);
    option.text = first->text();
    const int line = first->style()
                         ->itemTextRect(QFontMetrics(font), QRect(), Qt::TextShowMnemonic, false,
                                        QStringLiteral("X"))
                         .height();
    const int height =
        first->style()->sizeFromContents(QStyle::CT_RadioButton, &option, QSize(0, line), first)
            .height();
    heights.append({font, height});
    return height;
}

void TRadioGroup::paintEvent(QPaintEvent *)
{
    // An etched line, as a classic group box draws it.
    QPainter painter(this);
    const QRect box = rect().adjusted(0, frameTop(), -2, -2);
    painter.setPen(frameLine);
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
}

void TRadioGroup::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_lineHeight = fontMetrics().height();
        m_laidOut = QSize();
        layoutItems();
    }
}

bool TRadioGroup::event(QEvent *event)
{
    // The window is about to be shown (or drawn) for the first time: lay the items out now.
    // (A group is polished on its own too, by whatever asks for its size first; layoutItems
    // waits for its window.)
    if (event->type() == QEvent::Polish)
        layoutItems();
    return QFrame::event(event);
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutItems();
}

void TRadioGroup::fitItems()
{
    // One setting for the whole group, so that its items look alike: as tight as its
    // longest item needs.
    QFont font = textstyle::font(TextStyle::Choice);
    const auto needed = [&] {
        qreal most = 0;
        for (QRadioButton *item : std::as_const(m_buttons)) {
            QStyleOptionButton option;
            option.initFrom(item);
            option.text = item->text();
            const int left =
                item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item).left();
            // The frame's line, in the item's coordinates.
            const int frame = width() - 3 - item->x();
            most = std::min(most, tightening(item->text(), font, left, frame));
        }
        return most;
    };
    const qreal tighter = needed();
    if (tighter < 0) {
        // The first try shows how much the measure moved; a second settles it.
        font.setLetterSpacing(QFont::AbsoluteSpacing, tighter);
        font.setLetterSpacing(QFont::AbsoluteSpacing,
                              std::max(-kMostTightening, tighter + needed()));
    }
    for (QRadioButton *item : std::as_const(m_buttons))
        if (item->font() != font)
            item->setFont(font);
}

void TRadioGroup::layoutItems()
{
    // Items share the inner height evenly, one per line, as in a classic radio group.
    const int n = static_cast<int>(m_buttons.size());
    // Items are placed and fitted when their window is first shown or drawn, not while the
    // book is built: most pages are never opened. Once placed, only a new size, font or set
    // of items moves them.
    if (n == 0 || !window()->testAttribute(Qt::WA_WState_Polished) || m_laidOut == size())
        return;
    m_laidOut = size();
    const QRect inner = rect().adjusted(kItemInset, frameTop() + 2, -2, -2);
    // Items are one line each in one font: they are all as high as the first.
    const int h = itemHeight();
    for (int i = 0; i < n; ++i) {
        const int top = inner.top() + inner.height() * i / n;
        const int bottom = inner.top() + inner.height() * (i + 1) / n;
        QRadioButton *b = m_buttons.at(i);
        b->setGeometry(inner.left(), top + (bottom - top - h) / 2, inner.width(), h);
    }
    fitItems();
}
