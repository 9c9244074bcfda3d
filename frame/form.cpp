#include "frame/form.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace {
constexpr Qt::WindowFlags kBorder = Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                    | Qt::CustomizeWindowHint;
}

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Tool | kBorder)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
}

void TForm::declared(QPoint pos, Anchor anchor)
{
    setFixedSize(size());
    // move() places the frame, setGeometry() the client area.
    if (anchor == Anchor::Frame)
        move(pos);
    else
        setGeometry(QRect(pos, size()));
}

void TForm::makeMainWindow()
{
    m_main = true;
    // A normal top-level window, so that the program has its entry in the task bar; the
    // pages stay tool windows.
    const QRect g = geometry();
    setWindowFlags(Qt::Window | kBorder);
    setGeometry(g);
}

void TForm::Show()
{
    show();
    raise();
    activateWindow();
}

void TForm::Hide()
{
    hide();
}

bool TForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QWidget::event(event);
        if (!m_activatedBefore) {
            m_activatedBefore = true;
            if (!focusWidget())
                focusFirstControl();
        }
        emit activated();
        return handled;
    }
    return QWidget::event(event);
}

void TForm::focusFirstControl()
{
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TForm::closeEvent(QCloseEvent *event)
{
    // Closing any other window only hides it; closing the main window ends the program.
    event->accept();
    if (m_main)
        QCoreApplication::exit(0);
}
