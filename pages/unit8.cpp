#include "pages/unit8.h"
#include "ui_unit8.h"

TForm8 *Form8 = nullptr;

TForm8::TForm8(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm8>())
{
    ui->setupUi(this);
    declared();
}

TForm8::~TForm8() = default;
