#include "pages/unit14.h"
#include "ui_unit14.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm14 *Form14 = nullptr;

TForm14::TForm14(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm14>())
{
    ui->setupUi(this);
    declared();
}

TForm14::~TForm14() = default;

void TForm14::RadioGroup1Click()
{
    ui->Label11->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 3));
}

void TForm14::Edit2Exit()
{
    N1 = checking::flag(ui->Edit2->text(), u"75"_s);
}

void TForm14::Edit3Exit()
{
    N2 = checking::flag(ui->Edit3->text(), u"3.5"_s);
}

void TForm14::Edit4Exit()
{
    N3 = checking::flag(ui->Edit4->text(), u"8"_s);
}

void TForm14::Edit5Exit()
{
    N4 = checking::flag(ui->Edit5->text(), u"19"_s);
    ui->Label12->setText(checking::groupVerdict({N1, N2, N3, N4}, N));
}

void TForm14::RadioGroup2Click()
{
    ui->Label13->setText(checking::choiceVerdict(ui->RadioGroup2->itemIndex(), 0));
}
