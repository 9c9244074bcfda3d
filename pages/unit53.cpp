#include "pages/unit53.h"
#include "ui_unit53.h"

#include "pages/unit52.h"
#include "pages/unit54.h"

TForm53 *Form53 = nullptr;

TForm53::TForm53(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm53>())
{
    ui->setupUi(this);
    declared();
}

TForm53::~TForm53() = default;

void TForm53::Button1Click()
{
    Hide();
    Form52->Show();
}

void TForm53::Button2Click()
{
    Hide();
    Form54->Show();
}
