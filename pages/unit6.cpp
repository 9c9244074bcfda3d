#include "pages/unit6.h"
#include "ui_unit6.h"

#include "checking/checks.h"

TForm6 *Form6 = nullptr;

TForm6::TForm6(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm6>())
{
    ui->setupUi(this);
    declared();
}

TForm6::~TForm6() = default;

void TForm6::RadioGroup1Click()
{
    ui->Label3->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 2)); // 2/5 is real
    ui->Label6->setText(
        checking::choiceVerdict(ui->RadioGroup2->itemIndex(), 3)); // byte holds 0 to 255
    ui->Label9->setText(checking::choiceVerdict(ui->RadioGroup3->itemIndex(), 0));
}
