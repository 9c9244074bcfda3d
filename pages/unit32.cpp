#include "pages/unit32.h"
#include "ui_unit32.h"

TForm32 *Form32 = nullptr;

TForm32::TForm32(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm32>())
{
    ui->setupUi(this);
    declared();
}

TForm32::~TForm32() = default;
