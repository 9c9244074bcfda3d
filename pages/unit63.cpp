#include "pages/unit63.h"
#include "ui_unit63.h"

#include "pages/unit62.h"

TForm63 *Form63 = nullptr;

TForm63::TForm63(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm63>())
{
    ui->setupUi(this);
    declared();
}

TForm63::~TForm63() = default;

void TForm63::Button1Click()
{
    Hide();
    Form62->Show();
}
