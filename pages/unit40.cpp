#include "pages/unit40.h"
#include "ui_unit40.h"

TForm40 *Form40 = nullptr;

TForm40::TForm40(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm40>())
{
    ui->setupUi(this);
    declared();
}

TForm40::~TForm40() = default;
