#include "pages/unit16.h"
#include "ui_unit16.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm16 *Form16 = nullptr;

TForm16::TForm16(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm16>())
{
    ui->setupUi(this);
    declared();
}

TForm16::~TForm16() = default;

void TForm16::RadioGroup1Click()
{
    ui->Label3->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 2));
}

void TForm16::RadioGroup2Click()
{
    ui->Label6->setText(checking::choiceVerdict(ui->RadioGroup2->itemIndex(), 0));
}

void TForm16::Edit1Exit()
{
    N1 = checking::flag(ui->Edit1->text(), u"3"_s);
}

void TForm16::Edit2Exit()
{
    N2 = checking::flag(ui->Edit2->text(), u"1"_s);
}

void TForm16::Edit3Exit()
{
    N3 = checking::flag(ui->Edit3->text(), u"2"_s);
    ui->Label12->setText(checking::groupVerdict({N1, N2, N3}, N));
}
