#include "pages/unit59.h"
#include "ui_unit59.h"

TForm59 *Form59 = nullptr;

TForm59::TForm59(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm59>())
{
    ui->setupUi(this);
    declared();
}

TForm59::~TForm59() = default;
