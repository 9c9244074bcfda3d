#pragma once

#include <QPushButton>

// A push button in the button style: Times New Roman 16 bold italic, white background,
// black or navy caption.
class TButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    void setNavy(bool navy);

private:
    void restyle();

    bool m_navy = false;
};
