#include "frame/button.h"

#include "frame/textstyle.h"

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
