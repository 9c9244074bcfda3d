#include "pages/unit42.h"
#include "ui_unit42.h"

TForm42 *Form42 = nullptr;

TForm42::TForm42(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm42>())
{
    ui->setupUi(this);
    declared();
}

TForm42::~TForm42() = default;
