#include "pages/unit47.h"
#include "ui_unit47.h"

#include "pages/unit46.h"
#include "pages/unit48.h"

TForm47 *Form47 = nullptr;

TForm47::TForm47(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm47>())
{
    ui->setupUi(this);
    declared();
}

TForm47::~TForm47() = default;

void TForm47::Button1Click()
{
    Hide();
    Form46->Show();
}

void TForm47::Button2Click()
{
    Hide();
    Form48->Show();
}
