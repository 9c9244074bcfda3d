#include "pages/unit50.h"
#include "ui_unit50.h"

#include "pages/unit49.h"
#include "pages/unit51.h"

TForm50 *Form50 = nullptr;

TForm50::TForm50(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm50>())
{
    ui->setupUi(this);
    declared();
}

TForm50::~TForm50() = default;

void TForm50::Button1Click()
{
    Hide();
    Form49->Show();
}

void TForm50::Button2Click()
{
    Hide();
    Form51->Show();
}
