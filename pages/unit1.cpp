#include "pages/unit1.h"
#include "ui_unit1.h"

#include "app/publisher.h"
#include "frame/application.h"
#include "pages/pagelist.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    ui->Label2->setText(publisher::institutionForm());
    ui->Label3->setText(publisher::institutionName());
    ui->Label5->setText(publisher::author());
    ui->Label4->setText(publisher::imprint());
    declared();
}

TForm1::~TForm1() = default;

void TForm1::FormActivate()
{
    Application.Form(pagelist::menuStrip)->Show();
}
