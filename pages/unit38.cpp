#include "pages/unit38.h"
#include "ui_unit38.h"

#include "pages/unit37.h"
#include "pages/unit39.h"

TForm38 *Form38 = nullptr;

TForm38::TForm38(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm38>())
{
    ui->setupUi(this);
    declared();
}

TForm38::~TForm38() = default;

void TForm38::Button1Click()
{
    Hide();
    Form37->Show();
}

void TForm38::Button2Click()
{
    Hide();
    Form39->Show();
}
