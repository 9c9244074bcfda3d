#include "pages/unit63.h"
#include "ui_unit63.h"

TForm63 *Form63 = nullptr;

TForm63::TForm63(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm63>())
{
    ui->setupUi(this);
    declared();
}

TForm63::~TForm63() = default;
