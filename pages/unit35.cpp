#include "pages/unit35.h"
#include "ui_unit35.h"

TForm35 *Form35 = nullptr;

TForm35::TForm35(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm35>())
{
    ui->setupUi(this);
    declared();
}

TForm35::~TForm35() = default;
