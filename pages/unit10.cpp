#include "pages/unit10.h"
#include "ui_unit10.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm10 *Form10 = nullptr;

TForm10::TForm10(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm10>())
{
    ui->setupUi(this);
    declared();
}

TForm10::~TForm10() = default;

void TForm10::Edit1Exit()
{
    N1 = checking::flag(ui->Edit1->text(), u"3"_s);
}

void TForm10::Edit2Exit()
{
    N2 = checking::flag(ui->Edit2->text(), u"2"_s);
}

void TForm10::Edit3Exit()
{
    N3 = checking::flag(ui->Edit3->text(), u"1"_s);
}

void TForm10::Edit4Exit()
{
    N4 = checking::flag(ui->Edit4->text(), u"4"_s);
    ui->Label5->setText(checking::groupVerdict({N1, N2, N3, N4}, N));
}

// A choice in either group refreshes both verdicts.
void TForm10::RadioGroup1Click()
{
    ui->Label6->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 2));
    ui->Label13->setText(checking::choiceVerdict(ui->RadioGroup2->itemIndex(), 3));
}
