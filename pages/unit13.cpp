#include "pages/unit13.h"
#include "ui_unit13.h"

TForm13 *Form13 = nullptr;

TForm13::TForm13(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm13>())
{
    ui->setupUi(this);
    declared();
}

TForm13::~TForm13() = default;
