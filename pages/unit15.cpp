#include "pages/unit15.h"
#include "ui_unit15.h"

TForm15 *Form15 = nullptr;

TForm15::TForm15(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm15>())
{
    ui->setupUi(this);
    declared();
}

TForm15::~TForm15() = default;
