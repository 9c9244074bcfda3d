#include "pages/unit27.h"
#include "ui_unit27.h"

#include "pages/unit26.h"
#include "pages/unit28.h"

TForm27 *Form27 = nullptr;

TForm27::TForm27(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm27>())
{
    ui->setupUi(this);
    declared();
}

TForm27::~TForm27() = default;

void TForm27::Button1Click()
{
    Hide();
    Form26->Show();
}

void TForm27::Button2Click()
{
    Hide();
    Form28->Show();
}
