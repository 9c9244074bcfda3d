#include "pages/unit54.h"
#include "ui_unit54.h"

TForm54 *Form54 = nullptr;

TForm54::TForm54(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm54>())
{
    ui->setupUi(this);
    declared();
}

TForm54::~TForm54() = default;
