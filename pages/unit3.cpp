#include "pages/unit3.h"
#include "ui_unit3.h"

#include "checking/checks.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    declared();
}

TForm3::~TForm3() = default;

void TForm3::RadioGroup1Click()
{
    ui->Label15->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 1));
}

void TForm3::Edit1Exit()
{
    // The fields stand beside begin, end., the header, the variable list, the statements and
    // var; a program puts them at places 4, 6, 1, 3, 5 and 2.
    const auto verdict =
        checking::numberVerdict({ui->Edit1->text(), ui->Edit2->text(), ui->Edit3->text(),
                                 ui->Edit4->text(), ui->Edit5->text(), ui->Edit6->text()},
                                {4, 6, 1, 3, 5, 2});
    if (verdict)
        ui->Label16->setText(*verdict);
}

void TForm3::Edit7Change()
{
    // The header is the only block a program may leave out.
    const auto verdict = checking::numberVerdict({ui->Edit7->text()}, {1});
    if (verdict)
        ui->Label3->setText(*verdict);
}
