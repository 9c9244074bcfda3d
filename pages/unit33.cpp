#include "pages/unit33.h"
#include "ui_unit33.h"

#include "pages/unit32.h"
#include "pages/unit34.h"

TForm33 *Form33 = nullptr;

TForm33::TForm33(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm33>())
{
    ui->setupUi(this);
    declared();
}

TForm33::~TForm33() = default;

void TForm33::Button1Click()
{
    Hide();
    Form32->Show();
}

void TForm33::Button2Click()
{
    Hide();
    Form34->Show();
}
