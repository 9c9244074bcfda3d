#include "pages/unit37.h"
#include "ui_unit37.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm37 *Form37 = nullptr;

TForm37::TForm37(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm37>())
{
    ui->setupUi(this);
    declared();
}

TForm37::~TForm37() = default;

void TForm37::Edit1Exit()
{
    N1 = checking::flag(ui->Edit1->text(), u"3"_s);
}

void TForm37::Edit2Exit()
{
    N2 = checking::flag(ui->Edit2->text(), u"4"_s);
}

void TForm37::Edit3Exit()
{
    N3 = checking::flag(ui->Edit3->text(), u"0"_s);
}

void TForm37::Edit4Exit()
{
    N4 = checking::flag(ui->Edit4->text(), u"1"_s);
}

void TForm37::Edit5Exit()
{
    N5 = checking::flag(ui->Edit5->text(), u"0"_s);
    ui->Label3->setText(checking::groupVerdict({N1, N2, N3, N4, N5}, N));
}

void TForm37::Edit6Exit()
{
    M1 = checking::flag(ui->Edit6->text(), u"12"_s);
}

void TForm37::Edit7Exit()
{
    M2 = checking::flag(ui->Edit7->text(), u"5"_s);
}

void TForm37::Edit8Exit()
{
    M3 = checking::flag(ui->Edit8->text(), u"17"_s);
}

void TForm37::Edit9Exit()
{
    M4 = checking::flag(ui->Edit9->text(), u"21"_s);
}

void TForm37::Edit10Exit()
{
    M5 = checking::flag(ui->Edit10->text(), u"6"_s);
}

void TForm37::Edit11Exit()
{
    M6 = checking::flag(ui->Edit11->text(), u"4"_s);
    ui->Label6->setText(checking::groupVerdict({M1, M2, M3, M4, M5, M6}, M));
}
