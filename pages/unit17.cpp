#include "pages/unit17.h"
#include "ui_unit17.h"

TForm17 *Form17 = nullptr;

TForm17::TForm17(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm17>())
{
    ui->setupUi(this);
    declared();
}

TForm17::~TForm17() = default;
