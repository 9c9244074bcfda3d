#include "pages/unit61.h"
#include "ui_unit61.h"

TForm61 *Form61 = nullptr;

TForm61::TForm61(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm61>())
{
    ui->setupUi(this);
    declared();
}

TForm61::~TForm61() = default;
