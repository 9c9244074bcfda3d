#include "pages/unit45.h"
#include "ui_unit45.h"

TForm45 *Form45 = nullptr;

TForm45::TForm45(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm45>())
{
    ui->setupUi(this);
    declared();
}

TForm45::~TForm45() = default;
