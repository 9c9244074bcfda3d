#include "pages/unit17.h"
#include "ui_unit17.h"

#include "pages/unit16.h"
#include "pages/unit18.h"

TForm17 *Form17 = nullptr;

TForm17::TForm17(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm17>())
{
    ui->setupUi(this);
    declared();
}

TForm17::~TForm17() = default;

void TForm17::Button1Click()
{
    Hide();
    Form16->Show();
}

void TForm17::Button2Click()
{
    Hide();
    Form18->Show();
}
