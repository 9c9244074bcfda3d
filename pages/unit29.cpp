#include "pages/unit29.h"
#include "ui_unit29.h"

#include "pages/unit28.h"
#include "pages/unit30.h"

TForm29 *Form29 = nullptr;

TForm29::TForm29(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm29>())
{
    ui->setupUi(this);
    declared();
}

TForm29::~TForm29() = default;

void TForm29::Button1Click()
{
    Hide();
    Form28->Show();
}

void TForm29::Button2Click()
{
    Hide();
    Form30->Show();
}
