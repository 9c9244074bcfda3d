#include "pages/unit53.h"
#include "ui_unit53.h"

TForm53 *Form53 = nullptr;

TForm53::TForm53(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm53>())
{
    ui->setupUi(this);
    declared();
}

TForm53::~TForm53() = default;
