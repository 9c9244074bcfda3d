#include "pages/unit41.h"
#include "ui_unit41.h"

#include "pages/unit40.h"
#include "pages/unit42.h"

TForm41 *Form41 = nullptr;

TForm41::TForm41(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm41>())
{
    ui->setupUi(this);
    declared();
}

TForm41::~TForm41() = default;

void TForm41::Button1Click()
{
    Hide();
    Form40->Show();
}

void TForm41::Button2Click()
{
    Hide();
    Form42->Show();
}
