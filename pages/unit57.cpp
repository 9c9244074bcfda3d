#include "pages/unit57.h"
#include "ui_unit57.h"

TForm57 *Form57 = nullptr;

TForm57::TForm57(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm57>())
{
    ui->setupUi(this);
    declared();
}

TForm57::~TForm57() = default;
