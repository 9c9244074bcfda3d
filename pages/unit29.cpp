#include "pages/unit29.h"
#include "ui_unit29.h"

TForm29 *Form29 = nullptr;

TForm29::TForm29(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm29>())
{
    ui->setupUi(this);
    declared();
}

TForm29::~TForm29() = default;
