#include "pages/unit58.h"
#include "ui_unit58.h"

TForm58 *Form58 = nullptr;

TForm58::TForm58(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm58>())
{
    ui->setupUi(this);
    declared();
}

TForm58::~TForm58() = default;
