#include "pages/unit7.h"
#include "ui_unit7.h"

#include "pages/unit6.h"
#include "pages/unit8.h"

TForm7 *Form7 = nullptr;

TForm7::TForm7(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm7>())
{
    ui->setupUi(this);
    declared();
}

TForm7::~TForm7() = default;

void TForm7::Button1Click()
{
    Hide();
    Form6->Show();
}

void TForm7::Button2Click()
{
    Hide();
    Form8->Show();
}
