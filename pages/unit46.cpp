#include "pages/unit46.h"
#include "ui_unit46.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm46 *Form46 = nullptr;

TForm46::TForm46(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm46>())
{
    ui->setupUi(this);
    declared();
}

TForm46::~TForm46() = default;

void TForm46::Edit1Exit()
{
    N1 = checking::flag(ui->Edit1->text(), u"14"_s);
}

void TForm46::Edit2Exit()
{
    N2 = checking::flag(ui->Edit2->text(), u"6"_s);
}

void TForm46::Edit3Exit()
{
    N3 = checking::flag(ui->Edit3->text(), u"5"_s);
    ui->Label7->setText(checking::groupVerdict({N1, N2, N3}, N));
}

void TForm46::Edit4Exit()
{
    M1 = checking::flag(ui->Edit4->text(), u"5"_s);
}

void TForm46::Edit5Exit()
{
    M2 = checking::flag(ui->Edit5->text(), u"15"_s);
}

void TForm46::Edit6Exit()
{
    M3 = checking::flag(ui->Edit6->text(), u"65"_s);
}

void TForm46::Edit7Exit()
{
    M4 = checking::flag(ui->Edit7->text(), u"1"_s);
}

void TForm46::Edit8Exit()
{
    M5 = checking::flag(ui->Edit8->text(), u"0"_s);
}

void TForm46::Edit9Exit()
{
    M6 = checking::flag(ui->Edit9->text(), u"8"_s);
    ui->Label8->setText(checking::groupVerdict({M1, M2, M3, M4, M5, M6}, M));
}
