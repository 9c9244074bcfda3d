#include "pages/unit36.h"
#include "ui_unit36.h"

#include "pages/unit35.h"
#include "pages/unit37.h"

TForm36 *Form36 = nullptr;

TForm36::TForm36(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm36>())
{
    ui->setupUi(this);
    declared();
}

TForm36::~TForm36() = default;

void TForm36::Button1Click()
{
    Hide();
    Form35->Show();
}

void TForm36::Button2Click()
{
    Hide();
    Form37->Show();
}
