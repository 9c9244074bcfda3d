/*
 * Makes a check box that takes keyboard focus by Tab or click.
 */
#include "frame/checkbox.h"

TCheckBox::TCheckBox(QWidget *parent) : QCheckBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}
