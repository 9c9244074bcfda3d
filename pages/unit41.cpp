#include "pages/unit41.h"
#include "ui_unit41.h"

TForm41 *Form41 = nullptr;

TForm41::TForm41(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm41>())
{
    ui->setupUi(this);
    declared();
}

TForm41::~TForm41() = default;
