#include "pages/unit56.h"
#include "ui_unit56.h"

TForm56 *Form56 = nullptr;

TForm56::TForm56(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm56>())
{
    ui->setupUi(this);
    declared();
}

TForm56::~TForm56() = default;
