#include "pages/unit28.h"
#include "ui_unit28.h"

TForm28 *Form28 = nullptr;

TForm28::TForm28(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm28>())
{
    ui->setupUi(this);
    declared();
}

TForm28::~TForm28() = default;
