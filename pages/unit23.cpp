#include "pages/unit23.h"
#include "ui_unit23.h"

TForm23 *Form23 = nullptr;

TForm23::TForm23(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm23>())
{
    ui->setupUi(this);
    declared();
}

TForm23::~TForm23() = default;
