#pragma once

#include "frame/textstyle.h"

#include <QLineEdit>

// An answer field. exited() fires only when the keyboard focus moves from the field to
// another control of the same window (Tab, Shift+Tab, a click on a focusable control),
// never when another window is activated; changed() fires on every change of the text.
class TEdit final : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);

    void setNavy(bool navy);
    void setTextStyle(TextStyle style);

signals:
    void exited();
    void changed();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void restyle();

    TextStyle m_style = TextStyle::Field;
    bool m_navy = false;
};
