#include "pages/unit20.h"
#include "ui_unit20.h"

TForm20 *Form20 = nullptr;

TForm20::TForm20(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm20>())
{
    ui->setupUi(this);
    declared();
}

TForm20::~TForm20() = default;
