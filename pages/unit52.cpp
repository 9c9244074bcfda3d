#include "pages/unit52.h"
#include "ui_unit52.h"

#include "pages/unit51.h"
#include "pages/unit53.h"

TForm52 *Form52 = nullptr;

TForm52::TForm52(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm52>())
{
    ui->setupUi(this);
    declared();
}

TForm52::~TForm52() = default;

void TForm52::Button1Click()
{
    Hide();
    Form51->Show();
}

void TForm52::Button2Click()
{
    Hide();
    Form53->Show();
}
