#include "frame/panel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // A raised edge lights its top and left in the light colour, which on a white page
    // would not show: a mid grey there and a darker one below and right keep all four
    // edges visible (at least 3:1 on white, as the controls' outlines) and the panel raised.
    QPalette p = palette();
    p.setColor(QPalette::Light, QColor(140, 140, 140));
    p.setColor(QPalette::Dark, QColor(105, 105, 105));
    setPalette(p);
    // Only pages that list it in their tab order reach it; a click never focuses it.
    setFocusPolicy(Qt::TabFocus);
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    // Labels do not take mouse events, so their clicks reach the panel: count only the
    // panel's free surface.
    m_pressed = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
    QFrame::mousePressEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint()) &&
                       !childAt(event->position().toPoint());
    m_pressed = false;
    QFrame::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void TPanel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

void TPanel::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    update();
}

void TPanel::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update();
}

void TPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    // The focus shows as a classic dotted frame just inside the edge; the toolkit style's
    // focus frame would tint the whole panel.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
}
