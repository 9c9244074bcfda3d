#include "frame/button.h"

#include "frame/textstyle.h"

#include <array>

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
    // Two palettes for every button: building them anew for each costs more than setting
    // them.
    static const std::array<QPalette, 2> palettes = [] {
        std::array<QPalette, 2> made;
        for (const bool navy : {false, true}) {
            QPalette &p = made[navy];
            p.setColor(QPalette::ButtonText, textstyle::colour(TextStyle::Button, navy));
            p.setColor(QPalette::Button, Qt::white);
        }
        return made;
    }();
    setFont(textstyle::font(TextStyle::Button));
    setPalette(palettes[m_navy]);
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
