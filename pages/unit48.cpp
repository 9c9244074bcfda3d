#include "pages/unit48.h"
#include "ui_unit48.h"

TForm48 *Form48 = nullptr;

TForm48::TForm48(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm48>())
{
    ui->setupUi(this);
    declared();
}

TForm48::~TForm48() = default;
