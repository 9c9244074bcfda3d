#include "pages/unit37.h"
#include "ui_unit37.h"

TForm37 *Form37 = nullptr;

TForm37::TForm37(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm37>())
{
    ui->setupUi(this);
    declared();
}

TForm37::~TForm37() = default;
