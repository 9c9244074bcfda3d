#include "pages/unit9.h"
#include "ui_unit9.h"

TForm9 *Form9 = nullptr;

TForm9::TForm9(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm9>())
{
    ui->setupUi(this);
    declared();
}

TForm9::~TForm9() = default;
