#include "pages/unit13.h"
#include "ui_unit13.h"

#include "pages/unit12.h"
#include "pages/unit14.h"

TForm13 *Form13 = nullptr;

TForm13::TForm13(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm13>())
{
    ui->setupUi(this);
    declared();
}

TForm13::~TForm13() = default;

void TForm13::Button1Click()
{
    Hide();
    Form12->Show();
}

void TForm13::Button2Click()
{
    Hide();
    Form14->Show();
}
