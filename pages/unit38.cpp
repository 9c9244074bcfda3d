#include "pages/unit38.h"
#include "ui_unit38.h"

TForm38 *Form38 = nullptr;

TForm38::TForm38(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm38>())
{
    ui->setupUi(this);
    declared();
}

TForm38::~TForm38() = default;
