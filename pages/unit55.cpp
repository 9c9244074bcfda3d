#include "pages/unit55.h"
#include "ui_unit55.h"

TForm55 *Form55 = nullptr;

TForm55::TForm55(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm55>())
{
    ui->setupUi(this);
    declared();
}

TForm55::~TForm55() = default;
