#include "pages/unit33.h"
#include "ui_unit33.h"

TForm33 *Form33 = nullptr;

TForm33::TForm33(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm33>())
{
    ui->setupUi(this);
    declared();
}

TForm33::~TForm33() = default;
