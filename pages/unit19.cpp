#include "pages/unit19.h"
#include "ui_unit19.h"

#include "pages/unit18.h"
#include "pages/unit20.h"

TForm19 *Form19 = nullptr;

TForm19::TForm19(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm19>())
{
    ui->setupUi(this);
    declared();
}

TForm19::~TForm19() = default;

void TForm19::Button1Click()
{
    Hide();
    Form18->Show();
}

void TForm19::Button2Click()
{
    Hide();
    Form20->Show();
}
