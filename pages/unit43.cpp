#include "pages/unit43.h"
#include "ui_unit43.h"

#include "pages/unit42.h"
#include "pages/unit44.h"

TForm43 *Form43 = nullptr;

TForm43::TForm43(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm43>())
{
    ui->setupUi(this);
    declared();
}

TForm43::~TForm43() = default;

void TForm43::Button1Click()
{
    Hide();
    Form42->Show();
}

void TForm43::Button2Click()
{
    Hide();
    Form44->Show();
}
