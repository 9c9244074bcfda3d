#include "pages/unit54.h"
#include "ui_unit54.h"

#include "checking/checks.h"

using namespace Qt::StringLiterals;

TForm54 *Form54 = nullptr;

TForm54::TForm54(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm54>())
{
    ui->setupUi(this);
    declared();
}

TForm54::~TForm54() = default;

void TForm54::Edit4Exit()
{
    M1 = checking::flag(ui->Edit4->text(), u"10"_s);
}

void TForm54::Edit5Exit()
{
    M2 = checking::flag(ui->Edit5->text(), u"115"_s);
}

void TForm54::Edit6Exit()
{
    M3 = checking::flag(ui->Edit6->text(), u"48"_s);
}

void TForm54::Edit7Exit()
{
    M4 = checking::flag(ui->Edit7->text(), u"3.3"_s);
}

void TForm54::Edit8Exit()
{
    M5 = checking::flag(ui->Edit8->text(), u"52"_s);
}

void TForm54::Edit9Exit()
{
    M6 = checking::flag(ui->Edit9->text(), u"5.5"_s);
    ui->Label1->setText(checking::groupVerdict({M1, M2, M3, M4, M5, M6}, M));
}
