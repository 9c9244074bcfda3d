#include "pages/unit28.h"
#include "ui_unit28.h"

#include "pages/unit27.h"
#include "pages/unit29.h"

TForm28 *Form28 = nullptr;

TForm28::TForm28(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm28>())
{
    ui->setupUi(this);
    declared();
}

TForm28::~TForm28() = default;

void TForm28::Button1Click()
{
    Hide();
    Form27->Show();
}

void TForm28::Button2Click()
{
    Hide();
    Form29->Show();
}
