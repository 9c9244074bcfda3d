#include "pages/unit60.h"
#include "ui_unit60.h"

#include "pages/unit59.h"
#include "pages/unit61.h"

TForm60 *Form60 = nullptr;

TForm60::TForm60(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm60>())
{
    ui->setupUi(this);
    declared();
}

TForm60::~TForm60() = default;

void TForm60::Button1Click()
{
    Hide();
    Form59->Show();
}

void TForm60::Button2Click()
{
    Hide();
    Form61->Show();
}
