#include "pages/unit22.h"
#include "ui_unit22.h"

TForm22 *Form22 = nullptr;

TForm22::TForm22(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm22>())
{
    ui->setupUi(this);
    declared();
}

TForm22::~TForm22() = default;
