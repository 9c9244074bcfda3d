#include "pages/unit51.h"
#include "ui_unit51.h"

#include "pages/unit50.h"
#include "pages/unit52.h"

TForm51 *Form51 = nullptr;

TForm51::TForm51(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm51>())
{
    ui->setupUi(this);
    declared();
}

TForm51::~TForm51() = default;

void TForm51::Button1Click()
{
    Hide();
    Form50->Show();
}

void TForm51::Button2Click()
{
    Hide();
    Form52->Show();
}
