#include "pages/unit28.h"
#include "ui_unit28.h"

#include "checking/checks.h"

TForm28 *Form28 = nullptr;

TForm28::TForm28(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm28>())
{
    ui->setupUi(this);
    declared();
}

TForm28::~TForm28() = default;

void TForm28::RadioGroup1Click()
{
    ui->Label3->setText(checking::choiceVerdict(ui->RadioGroup1->itemIndex(), 3));
}

// A flag follows its box's tick, so that a box clicked back off no longer counts.
void TForm28::CheckBox1Click()
{
    N1 = checking::boxFlag(ui->CheckBox1->isChecked());
}

void TForm28::CheckBox2Click()
{
    N2 = checking::boxFlag(ui->CheckBox2->isChecked());
}

void TForm28::CheckBox3Click()
{
    N3 = checking::boxFlag(ui->CheckBox3->isChecked());
}

void TForm28::CheckBox4Click()
{
    N4 = checking::boxFlag(ui->CheckBox4->isChecked());
}

void TForm28::CheckBox5Click()
{
    N5 = checking::boxFlag(ui->CheckBox5->isChecked());
}

void TForm28::CheckBox6Click()
{
    N6 = checking::boxFlag(ui->CheckBox6->isChecked());
}

void TForm28::Panel1Click()
{
    // Fragments 2, 3 and 5 are the invalid ones.
    ui->Label6->setText(checking::patternVerdict({N1, N2, N3, N4, N5, N6}, {0, 1, 1, 0, 1, 0}));
}
