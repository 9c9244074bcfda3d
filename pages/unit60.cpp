#include "pages/unit60.h"
#include "ui_unit60.h"

TForm60 *Form60 = nullptr;

TForm60::TForm60(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm60>())
{
    ui->setupUi(this);
    declared();
}

TForm60::~TForm60() = default;
