#include "pages/unit9.h"
#include "ui_unit9.h"

#include "pages/unit8.h"
#include "pages/unit10.h"

TForm9 *Form9 = nullptr;

TForm9::TForm9(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm9>())
{
    ui->setupUi(this);
    declared();
}

TForm9::~TForm9() = default;

void TForm9::Button1Click()
{
    Hide();
    Form8->Show();
}

void TForm9::Button2Click()
{
    Hide();
    Form10->Show();
}
