#include "pages/unit37.h"
#include "ui_unit37.h"

#include "pages/unit36.h"
#include "pages/unit38.h"

TForm37 *Form37 = nullptr;

TForm37::TForm37(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm37>())
{
    ui->setupUi(this);
    declared();
}

TForm37::~TForm37() = default;

void TForm37::Button1Click()
{
    Hide();
    Form36->Show();
}

void TForm37::Button2Click()
{
    Hide();
    Form38->Show();
}
