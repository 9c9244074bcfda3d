#include "pages/unit40.h"
#include "ui_unit40.h"

#include "pages/unit39.h"
#include "pages/unit41.h"

TForm40 *Form40 = nullptr;

TForm40::TForm40(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm40>())
{
    ui->setupUi(this);
    declared();
}

TForm40::~TForm40() = default;

void TForm40::Button1Click()
{
    Hide();
    Form39->Show();
}

void TForm40::Button2Click()
{
    Hide();
    Form41->Show();
}
