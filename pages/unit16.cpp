#include "pages/unit16.h"
#include "ui_unit16.h"

TForm16 *Form16 = nullptr;

TForm16::TForm16(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm16>())
{
    ui->setupUi(this);
    declared();
}

TForm16::~TForm16() = default;
