#include "pages/unit34.h"
#include "ui_unit34.h"

TForm34 *Form34 = nullptr;

TForm34::TForm34(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm34>())
{
    ui->setupUi(this);
    declared();
}

TForm34::~TForm34() = default;
