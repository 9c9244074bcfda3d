#include "frame/panel.h"

#include <QMouseEvent>

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // A raised edge lights its top and left in the light colour, which on a white page
    // would not show: a mid grey there and a darker one below and right keep all four
    // edges visible and the panel raised.
    QPalette p = palette();
    p.setColor(QPalette::Light, QColor(160, 160, 160));
    p.setColor(QPalette::Dark, QColor(105, 105, 105));
    setPalette(p);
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
