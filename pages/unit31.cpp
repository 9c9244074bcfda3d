#include "pages/unit31.h"
#include "ui_unit31.h"

TForm31 *Form31 = nullptr;

TForm31::TForm31(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm31>())
{
    ui->setupUi(this);
    declared();
}

TForm31::~TForm31() = default;
