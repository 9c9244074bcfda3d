#include "pages/unit2.h"
#include "ui_unit2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    declared();
}

TForm2::~TForm2() = default;
