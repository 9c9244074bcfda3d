#pragma once

#include <QPushButton>

// A push button in the button style: Times New Roman 16 bold italic, white background,
// black or navy caption. Space or Enter clicks it while it has the focus, as a Windows
// button does (Qt's own takes Enter only in a dialog).
class TButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    void setNavy(bool navy);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void restyle();

    bool m_navy = false;
};
