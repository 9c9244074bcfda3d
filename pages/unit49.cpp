#include "pages/unit49.h"
#include "ui_unit49.h"

#include "pages/unit48.h"
#include "pages/unit50.h"

TForm49 *Form49 = nullptr;

TForm49::TForm49(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm49>())
{
    ui->setupUi(this);
    declared();
}

TForm49::~TForm49() = default;

void TForm49::Button1Click()
{
    Hide();
    Form48->Show();
}

void TForm49::Button2Click()
{
    Hide();
    Form50->Show();
}
