#include "pages/unit4.h"
#include "ui_unit4.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    declared();
}

TForm4::~TForm4() = default;
