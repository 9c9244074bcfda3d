#include "pages/unit14.h"
#include "ui_unit14.h"

#include "pages/unit13.h"
#include "pages/unit15.h"

TForm14 *Form14 = nullptr;

TForm14::TForm14(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm14>())
{
    ui->setupUi(this);
    declared();
}

TForm14::~TForm14() = default;

void TForm14::Button1Click()
{
    Hide();
    Form13->Show();
}

void TForm14::Button2Click()
{
    Hide();
    Form15->Show();
}
