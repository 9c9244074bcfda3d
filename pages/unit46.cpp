#include "pages/unit46.h"
#include "ui_unit46.h"

#include "pages/unit45.h"
#include "pages/unit47.h"

TForm46 *Form46 = nullptr;

TForm46::TForm46(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm46>())
{
    ui->setupUi(this);
    declared();
}

TForm46::~TForm46() = default;

void TForm46::Button1Click()
{
    Hide();
    Form45->Show();
}

void TForm46::Button2Click()
{
    Hide();
    Form47->Show();
}
