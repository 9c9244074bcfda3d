#include "pages/unit64.h"
#include "ui_unit64.h"

TForm64 *Form64 = nullptr;

TForm64::TForm64(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm64>())
{
    ui->setupUi(this);
    declared();
}

TForm64::~TForm64() = default;
