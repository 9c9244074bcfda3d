#include "pages/unit44.h"
#include "ui_unit44.h"

TForm44 *Form44 = nullptr;

TForm44::TForm44(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm44>())
{
    ui->setupUi(this);
    declared();
}

TForm44::~TForm44() = default;
