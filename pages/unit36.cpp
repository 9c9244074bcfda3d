#include "pages/unit36.h"
#include "ui_unit36.h"

TForm36 *Form36 = nullptr;

TForm36::TForm36(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm36>())
{
    ui->setupUi(this);
    declared();
}

TForm36::~TForm36() = default;
