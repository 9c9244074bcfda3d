#include "pages/unit21.h"
#include "ui_unit21.h"

TForm21 *Form21 = nullptr;

TForm21::TForm21(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm21>())
{
    ui->setupUi(this);
    declared();
}

TForm21::~TForm21() = default;
