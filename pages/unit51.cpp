#include "pages/unit51.h"
#include "ui_unit51.h"

TForm51 *Form51 = nullptr;

TForm51::TForm51(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm51>())
{
    ui->setupUi(this);
    declared();
}

TForm51::~TForm51() = default;
