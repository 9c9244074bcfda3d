#include "pages/unit31.h"
#include "ui_unit31.h"

#include "pages/unit30.h"
#include "pages/unit32.h"

TForm31 *Form31 = nullptr;

TForm31::TForm31(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm31>())
{
    ui->setupUi(this);
    declared();
}

TForm31::~TForm31() = default;

void TForm31::Button1Click()
{
    Hide();
    Form30->Show();
}

void TForm31::Button2Click()
{
    Hide();
    Form32->Show();
}
