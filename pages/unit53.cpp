#include "pages/unit53.h"
#include "ui_unit53.h"

#include "checking/checks.h"

TForm53 *Form53 = nullptr;

TForm53::TForm53(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm53>())
{
    ui->setupUi(this);
    declared();
}

TForm53::~TForm53() = default;

void TForm53::RadioGroup1Click()
{
    ui->Label7->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 1));
}

void TForm53::RadioGroup2Click()
{
    ui->Label8->setText(checking::choiceVerdict(ui->RadioGroup2->itemIndex(), 2));
}

void TForm53::RadioGroup3Click()
{
    ui->Label9->setText(checking::choiceVerdict(ui->RadioGroup3->itemIndex(), 3));
}
