#include "pages/unit30.h"
#include "ui_unit30.h"

TForm30 *Form30 = nullptr;

TForm30::TForm30(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm30>())
{
    ui->setupUi(this);
    declared();
}

TForm30::~TForm30() = default;
