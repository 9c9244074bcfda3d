#include "frame/edit.h"

#include <QApplication>
#include <QFocusEvent>

#include <limits>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Answers have no length limit: QLineEdit would cut them at 32 767 characters, and the
    // check would then judge a text the student did not type.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &TEdit::changed);
    restyle();
}

void TEdit::setNavy(bool navy)
{
    m_navy = navy;
    restyle();
}

void TEdit::setTextStyle(TextStyle style)
{
    m_style = style;
    restyle();
}

void TEdit::restyle()
{
    setFont(textstyle::font(m_style));
    // Black answers inherit their colour: a palette of its own would only cost its resolving.
    const QColor text = textstyle::colour(m_style, m_navy);
    if (testAttribute(Qt::WA_SetPalette) || palette().color(QPalette::Text) != text) {
        QPalette p = palette();
        p.setColor(QPalette::Text, text);
        setPalette(p);
    }
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Qt has already moved the focus when this arrives: a switch to another window leaves
    // the field as its window's focus widget, so only a move inside the window counts.
    const QWidget *next = QApplication::focusWidget();
    if (next && next != this && next->window() == window())
        emit exited();
}
