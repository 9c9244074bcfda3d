#include "pages/unit19.h"
#include "ui_unit19.h"

TForm19 *Form19 = nullptr;

TForm19::TForm19(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm19>())
{
    ui->setupUi(this);
    declared();
}

TForm19::~TForm19() = default;
