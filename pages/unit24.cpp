#include "pages/unit24.h"
#include "ui_unit24.h"

#include "pages/unit23.h"
#include "pages/unit26.h"

TForm24 *Form24 = nullptr;

TForm24::TForm24(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm24>())
{
    ui->setupUi(this);
    declared();
}

TForm24::~TForm24() = default;

void TForm24::Button1Click()
{
    Hide();
    Form23->Show();
}

void TForm24::Button2Click()
{
    Hide();
    Form26->Show();
}
