#include "pages/unit58.h"
#include "ui_unit58.h"

#include "pages/unit57.h"
#include "pages/unit59.h"

TForm58 *Form58 = nullptr;

TForm58::TForm58(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm58>())
{
    ui->setupUi(this);
    declared();
}

TForm58::~TForm58() = default;

void TForm58::Button1Click()
{
    Hide();
    Form57->Show();
}

void TForm58::Button2Click()
{
    Hide();
    Form59->Show();
}
