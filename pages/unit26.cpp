#include "pages/unit26.h"
#include "ui_unit26.h"

TForm26 *Form26 = nullptr;

TForm26::TForm26(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm26>())
{
    ui->setupUi(this);
    declared();
}

TForm26::~TForm26() = default;
