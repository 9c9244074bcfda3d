#include "pages/unit11.h"
#include "ui_unit11.h"

#include "pages/unit10.h"
#include "pages/unit12.h"

TForm11 *Form11 = nullptr;

TForm11::TForm11(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm11>())
{
    ui->setupUi(this);
    declared();
}

TForm11::~TForm11() = default;

void TForm11::Button1Click()
{
    Hide();
    Form10->Show();
}

void TForm11::Button2Click()
{
    Hide();
    Form12->Show();
}
