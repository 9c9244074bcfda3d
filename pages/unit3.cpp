#include "pages/unit3.h"
#include "ui_unit3.h"

#include "pages/unit2.h"
#include "pages/unit4.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    declared();
}

TForm3::~TForm3() = default;

void TForm3::Button1Click()
{
    Hide();
    Form2->Show();
}

void TForm3::Button2Click()
{
    Hide();
    Form4->Show();
}
