#include "pages/unit20.h"
#include "ui_unit20.h"

#include "pages/unit19.h"
#include "pages/unit22.h"

TForm20 *Form20 = nullptr;

TForm20::TForm20(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm20>())
{
    ui->setupUi(this);
    declared();
}

TForm20::~TForm20() = default;

void TForm20::Button1Click()
{
    Hide();
    Form19->Show();
}

void TForm20::Button2Click()
{
    Hide();
    Form22->Show();
}
