#include "pages/unit62.h"
#include "ui_unit62.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm62 *Form62 = nullptr;

TForm62::TForm62(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm62>())
{
    ui->setupUi(this);
    declared();
}

TForm62::~TForm62() = default;

void TForm62::Edit1Exit()
{
    N1 = checking::flag(ui->Edit1->text(), u"<"_s);
}

void TForm62::Edit2Exit()
{
    N2 = checking::flag(ui->Edit2->text(), u">"_s);
}

void TForm62::Edit3Exit()
{
    N3 = checking::flag(ui->Edit3->text(), u"<"_s);
    ui->Label3->setText(checking::groupVerdict({N1, N2, N3}, N));
}

void TForm62::Edit4Exit()
{
    M1 = checking::flag(ui->Edit4->text(), u"10"_s);
}

void TForm62::Edit5Exit()
{
    M2 = checking::flag(ui->Edit5->text(), u"4"_s);
}

void TForm62::Edit6Exit()
{
    M3 = checking::flag(ui->Edit6->text(), u"аеж"_s);
}

void TForm62::Edit7Exit()
{
    M4 = checking::flag(ui->Edit7->text(), u"КРНДШ"_s);
}

void TForm62::Edit8Exit()
{
    M5 = checking::flag(ui->Edit8->text(), u"ВГ"_s);
}

void TForm62::Edit9Exit()
{
    M6 = checking::flag(ui->Edit9->text(), u"ЛОДИ"_s);
    ui->Label8->setText(checking::groupVerdict({M1, M2, M3, M4, M5, M6}, M));
}
