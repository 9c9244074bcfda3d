#include "pages/unit39.h"
#include "ui_unit39.h"

TForm39 *Form39 = nullptr;

TForm39::TForm39(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm39>())
{
    ui->setupUi(this);
    declared();
}

TForm39::~TForm39() = default;
