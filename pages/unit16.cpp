#include "pages/unit16.h"
#include "ui_unit16.h"

#include "pages/unit17.h"
#include "pages/unit21.h"

TForm16 *Form16 = nullptr;

TForm16::TForm16(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm16>())
{
    ui->setupUi(this);
    declared();
}

TForm16::~TForm16() = default;

void TForm16::Button1Click()
{
    Hide();
    Form21->Show();
}

void TForm16::Button2Click()
{
    Hide();
    Form17->Show();
}
