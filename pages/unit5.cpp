#include "pages/unit5.h"
#include "ui_unit5.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    declared();
}

TForm5::~TForm5() = default;
