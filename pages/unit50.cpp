#include "pages/unit50.h"
#include "ui_unit50.h"

TForm50 *Form50 = nullptr;

TForm50::TForm50(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm50>())
{
    ui->setupUi(this);
    declared();
}

TForm50::~TForm50() = default;
