#include "pages/unit7.h"
#include "ui_unit7.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm7 *Form7 = nullptr;

TForm7::TForm7(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm7>())
{
    ui->setupUi(this);
    declared();
}

TForm7::~TForm7() = default;

void TForm7::Edit1Exit()
{
    // 10/2 is real even though it divides evenly; single is a real type too.
    N1 = checking::flag(ui->Edit1->text(),
                        {u"real"_s, u"single"_s, u"Real"_s, u"Single"_s, u"REAL"_s, u"SINGLE"_s});
}

void TForm7::Edit2Exit()
{
    N2 = checking::flag(ui->Edit2->text(), {u"char"_s, u"Char"_s, u"CHAR"_s});
}

void TForm7::Edit3Exit()
{
    N3 = checking::flag(ui->Edit3->text(), {u"integer"_s, u"Integer"_s, u"INTEGER"_s});
}

void TForm7::Edit4Exit()
{
    N4 = checking::flag(ui->Edit4->text(), {u"boolean"_s, u"Boolean"_s, u"BOOLEAN"_s});
}

void TForm7::Edit5Exit()
{
    N5 = checking::flag(ui->Edit5->text(), {u"byte"_s, u"Byte"_s, u"BYTE"_s});
}

void TForm7::Edit6Exit()
{
    // Only real here: the key the row was written for.
    N6 = checking::flag(ui->Edit6->text(), {u"real"_s, u"Real"_s, u"REAL"_s});
    ui->Label1->setText(checking::groupVerdict({N1, N2, N3, N4, N5, N6}, N));
}

void TForm7::RadioGroup1Click()
{
    // 1 is an integer constant, 1.0 a real one.
    ui->Label2->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 1));
}
