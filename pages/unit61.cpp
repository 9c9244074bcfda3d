#include "pages/unit61.h"
#include "ui_unit61.h"

#include "checking/checks.h"

TForm61 *Form61 = nullptr;

TForm61::TForm61(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm61>())
{
    ui->setupUi(this);
    declared();
}

TForm61::~TForm61() = default;

void TForm61::RadioGroup1Click()
{
    ui->Label7->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 1));
}

void TForm61::RadioGroup2Click()
{
    ui->Label8->setText(checking::choiceVerdict(ui->RadioGroup2->itemIndex(), 2));
}

void TForm61::RadioGroup3Click()
{
    ui->Label9->setText(checking::choiceVerdict(ui->RadioGroup3->itemIndex(), 0));
}
