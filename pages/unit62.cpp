#include "pages/unit62.h"
#include "ui_unit62.h"

TForm62 *Form62 = nullptr;

TForm62::TForm62(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm62>())
{
    ui->setupUi(this);
    declared();
}

TForm62::~TForm62() = default;
