#include "pages/unit52.h"
#include "ui_unit52.h"

TForm52 *Form52 = nullptr;

TForm52::TForm52(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm52>())
{
    ui->setupUi(this);
    declared();
}

TForm52::~TForm52() = default;
