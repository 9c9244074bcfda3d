#include "pages/unit45.h"
#include "ui_unit45.h"

#include "pages/unit44.h"
#include "pages/unit46.h"

TForm45 *Form45 = nullptr;

TForm45::TForm45(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm45>())
{
    ui->setupUi(this);
    declared();
}

TForm45::~TForm45() = default;

void TForm45::Button1Click()
{
    Hide();
    Form44->Show();
}

void TForm45::Button2Click()
{
    Hide();
    Form46->Show();
}
