#include "pages/unit44.h"
#include "ui_unit44.h"

#include "pages/unit43.h"
#include "pages/unit45.h"

TForm44 *Form44 = nullptr;

TForm44::TForm44(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm44>())
{
    ui->setupUi(this);
    declared();
}

TForm44::~TForm44() = default;

void TForm44::Button1Click()
{
    Hide();
    Form43->Show();
}

void TForm44::Button2Click()
{
    Hide();
    Form45->Show();
}
