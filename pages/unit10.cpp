#include "pages/unit10.h"
#include "ui_unit10.h"

#include "pages/unit9.h"
#include "pages/unit11.h"

TForm10 *Form10 = nullptr;

TForm10::TForm10(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm10>())
{
    ui->setupUi(this);
    declared();
}

TForm10::~TForm10() = default;

void TForm10::Button1Click()
{
    Hide();
    Form9->Show();
}

void TForm10::Button2Click()
{
    Hide();
    Form11->Show();
}
