#include "frame/button.h"

#include "frame/textstyle.h"

#include <QKeyEvent>

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    restyle();
}

void TButton::setNavy(bool navy)
{
    m_navy = navy;
    restyle();
}

void TButton::restyle()
{
    setFont(textstyle::font(TextStyle::Button));
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, textstyle::colour(TextStyle::Button, m_navy));
    p.setColor(QPalette::Button, Qt::white);
    setPalette(p);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter comes with the keypad modifier.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
