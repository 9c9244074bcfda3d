#include "pages/unit54.h"
#include "ui_unit54.h"

#include "pages/unit53.h"
#include "pages/unit55.h"

TForm54 *Form54 = nullptr;

TForm54::TForm54(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm54>())
{
    ui->setupUi(this);
    declared();
}

TForm54::~TForm54() = default;

void TForm54::Button1Click()
{
    Hide();
    Form53->Show();
}

void TForm54::Button2Click()
{
    Hide();
    Form55->Show();
}
