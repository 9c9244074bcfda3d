#include "pages/unit46.h"
#include "ui_unit46.h"

TForm46 *Form46 = nullptr;

TForm46::TForm46(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm46>())
{
    ui->setupUi(this);
    declared();
}

TForm46::~TForm46() = default;
