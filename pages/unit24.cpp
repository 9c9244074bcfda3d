#include "pages/unit24.h"
#include "ui_unit24.h"

TForm24 *Form24 = nullptr;

TForm24::TForm24(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm24>())
{
    ui->setupUi(this);
    declared();
}

TForm24::~TForm24() = default;
