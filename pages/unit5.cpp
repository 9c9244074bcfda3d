#include "pages/unit5.h"
#include "ui_unit5.h"

#include "pages/unit4.h"
#include "pages/unit6.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    declared();
}

TForm5::~TForm5() = default;

void TForm5::Button1Click()
{
    Hide();
    Form4->Show();
}

void TForm5::Button2Click()
{
    Hide();
    Form6->Show();
}
