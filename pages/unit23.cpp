#include "pages/unit23.h"
#include "ui_unit23.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm23 *Form23 = nullptr;

TForm23::TForm23(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm23>())
{
    ui->setupUi(this);
    declared();
}

TForm23::~TForm23() = default;

void TForm23::RadioGroup1Click()
{
    // The items carry printed numbers one above their index: the key is item 4.
    ui->Label14->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 3));
}

void TForm23::Edit2Exit()
{
    ui->Label15->setText(checking::verdict(checking::matches(ui->Edit2->text(), u"3"_s)));
}

void TForm23::Edit3Exit()
{
    N1 = checking::flag(ui->Edit3->text(), u"7"_s);
}

void TForm23::Edit4Exit()
{
    N2 = checking::flag(ui->Edit4->text(), u"9"_s);
}

void TForm23::Edit5Exit()
{
    N3 = checking::flag(ui->Edit5->text(), u"2"_s);
}

void TForm23::Edit6Exit()
{
    N4 = checking::flag(ui->Edit6->text(), u"116"_s);
    ui->Label16->setText(checking::groupVerdict({N1, N2, N3, N4}, N));
}

void TForm23::RadioGroup2Click()
{
    ui->Label17->setText(checking::choiceVerdict(ui->RadioGroup2->itemIndex(), 2));
}
