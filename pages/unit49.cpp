#include "pages/unit49.h"
#include "ui_unit49.h"

TForm49 *Form49 = nullptr;

TForm49::TForm49(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm49>())
{
    ui->setupUi(this);
    declared();
}

TForm49::~TForm49() = default;
