#include "pages/unit47.h"
#include "ui_unit47.h"

TForm47 *Form47 = nullptr;

TForm47::TForm47(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm47>())
{
    ui->setupUi(this);
    declared();
}

TForm47::~TForm47() = default;
