#include "pages/unit21.h"
#include "ui_unit21.h"

#include "pages/unit15.h"
#include "pages/unit16.h"

TForm21 *Form21 = nullptr;

TForm21::TForm21(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm21>())
{
    ui->setupUi(this);
    declared();
}

TForm21::~TForm21() = default;

void TForm21::Button1Click()
{
    Hide();
    Form15->Show();
}

void TForm21::Button2Click()
{
    Hide();
    Form16->Show();
}
