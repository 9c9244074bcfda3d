#include "pages/unit18.h"
#include "ui_unit18.h"

TForm18 *Form18 = nullptr;

TForm18::TForm18(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm18>())
{
    ui->setupUi(this);
    declared();
}

TForm18::~TForm18() = default;
