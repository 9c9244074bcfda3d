#include "pages/unit27.h"
#include "ui_unit27.h"

TForm27 *Form27 = nullptr;

TForm27::TForm27(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm27>())
{
    ui->setupUi(this);
    declared();
}

TForm27::~TForm27() = default;
