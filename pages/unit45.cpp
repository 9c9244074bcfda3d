#include "pages/unit45.h"
#include "ui_unit45.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm45 *Form45 = nullptr;

TForm45::TForm45(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm45>())
{
    ui->setupUi(this);
    declared();
}

TForm45::~TForm45() = default;

void TForm45::RadioGroup1Click()
{
    ui->Label7->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 0));
}

void TForm45::RadioGroup2Click()
{
    ui->Label10->setText(checking::choiceVerdict(ui->RadioGroup2->itemIndex(), 1));
}

void TForm45::RadioGroup3Click()
{
    ui->Label11->setText(checking::choiceVerdict(ui->RadioGroup3->itemIndex(), 2));
}
