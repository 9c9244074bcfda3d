#include "pages/unit43.h"
#include "ui_unit43.h"

TForm43 *Form43 = nullptr;

TForm43::TForm43(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm43>())
{
    ui->setupUi(this);
    declared();
}

TForm43::~TForm43() = default;
