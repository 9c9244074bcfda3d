#include "pages/unit6.h"
#include "ui_unit6.h"

#include "pages/unit5.h"
#include "pages/unit7.h"

TForm6 *Form6 = nullptr;

TForm6::TForm6(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm6>())
{
    ui->setupUi(this);
    declared();
}

TForm6::~TForm6() = default;

void TForm6::Button1Click()
{
    Hide();
    Form5->Show();
}

void TForm6::Button2Click()
{
    Hide();
    Form7->Show();
}
