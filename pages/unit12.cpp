#include "pages/unit12.h"
#include "ui_unit12.h"

TForm12 *Form12 = nullptr;

TForm12::TForm12(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm12>())
{
    ui->setupUi(this);
    declared();
}

TForm12::~TForm12() = default;
