#include "pages/unit11.h"
#include "ui_unit11.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm11 *Form11 = nullptr;

TForm11::TForm11(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm11>())
{
    ui->setupUi(this);
    declared();
}

TForm11::~TForm11() = default;

void TForm11::Edit1Exit()
{
    N1 = checking::flag(ui->Edit1->text(), u"3"_s);
}

void TForm11::Edit2Exit()
{
    N2 = checking::flag(ui->Edit2->text(), u"6"_s);
}

void TForm11::Edit3Exit()
{
    // 10/2*5 is the real 25.0: the exact form is as right as the short one.
    N3 = checking::flag(ui->Edit3->text(), {u"25"_s, u"25.0"_s});
}

void TForm11::Edit4Exit()
{
    N4 = checking::flag(ui->Edit4->text(), u"4"_s);
}

void TForm11::Edit5Exit()
{
    N5 = checking::flag(ui->Edit5->text(), u"4.56"_s);
}

void TForm11::Edit6Exit()
{
    // sqrt(16)-sqr(2) is the real 0.0.
    N6 = checking::flag(ui->Edit6->text(), {u"0"_s, u"0.0"_s});
    ui->Label4->setText(checking::groupVerdict({N1, N2, N3, N4, N5, N6}, N));
}

void TForm11::Edit7Exit()
{
    M1 = checking::flag(ui->Edit7->text(), u"0"_s);
}

void TForm11::Edit8Exit()
{
    M2 = checking::flag(ui->Edit8->text(), u"0"_s);
}

void TForm11::Edit9Exit()
{
    M3 = checking::flag(ui->Edit9->text(), u"1"_s);
}

void TForm11::Edit10Exit()
{
    M4 = checking::flag(ui->Edit10->text(), u"1"_s);
}

void TForm11::Edit11Exit()
{
    M5 = checking::flag(ui->Edit11->text(), u"1"_s);
}

void TForm11::Edit12Exit()
{
    M6 = checking::flag(ui->Edit12->text(), u"0"_s);
    ui->Label6->setText(checking::groupVerdict({M1, M2, M3, M4, M5, M6}, M));
}
