#include "frame/panel.h"

#include <QMouseEvent>

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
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
