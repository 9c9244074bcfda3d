#include "pages/unit36.h"
#include "ui_unit36.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm36 *Form36 = nullptr;

TForm36::TForm36(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm36>())
{
    ui->setupUi(this);
    declared();
}

TForm36::~TForm36() = default;

void TForm36::RadioGroup1Click()
{
    ui->Label7->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 2));
}

void TForm36::RadioGroup2Click()
{
    ui->Label8->setText(checking::choiceVerdict(ui->RadioGroup2->itemIndex(), 0));
}

void TForm36::RadioGroup3Click()
{
    ui->Label9->setText(checking::choiceVerdict(ui->RadioGroup3->itemIndex(), 2));
}
