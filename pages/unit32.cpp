#include "pages/unit32.h"
#include "ui_unit32.h"

#include "pages/unit31.h"
#include "pages/unit33.h"

TForm32 *Form32 = nullptr;

TForm32::TForm32(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm32>())
{
    ui->setupUi(this);
    declared();
}

TForm32::~TForm32() = default;

void TForm32::Button1Click()
{
    Hide();
    Form31->Show();
}

void TForm32::Button2Click()
{
    Hide();
    Form33->Show();
}
