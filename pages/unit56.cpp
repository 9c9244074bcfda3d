#include "pages/unit56.h"
#include "ui_unit56.h"

#include "pages/unit55.h"
#include "pages/unit57.h"

TForm56 *Form56 = nullptr;

TForm56::TForm56(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm56>())
{
    ui->setupUi(this);
    declared();
}

TForm56::~TForm56() = default;

void TForm56::Button1Click()
{
    Hide();
    Form55->Show();
}

void TForm56::Button2Click()
{
    Hide();
    Form57->Show();
}
