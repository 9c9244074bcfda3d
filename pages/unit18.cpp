#include "pages/unit18.h"
#include "ui_unit18.h"

#include "pages/unit19.h"

TForm18 *Form18 = nullptr;

TForm18::TForm18(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm18>())
{
    ui->setupUi(this);
    declared();
}

TForm18::~TForm18() = default;

void TForm18::Button2Click()
{
    Hide();
    Form19->Show();
}
