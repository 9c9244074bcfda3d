#include "pages/unit25.h"
#include "ui_unit25.h"

#include "frame/application.h"
#include "frame/textstyle.h"

#include <QMenuBar>

TForm25 *Form25 = nullptr;

TForm25::TForm25(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm25>())
{
    ui->setupUi(this);
    // The bar fills the strip's declared client area, in the pages' own face; its list is
    // a window of its own, which takes no font from the bar.
    ui->MainMenu1->setFont(textstyle::font(TextStyle::Prose));
    ui->MenuItem1->setFont(textstyle::font(TextStyle::Prose));
    ui->MainMenu1->setGeometry(rect());
    // Placed at top 29, under a title bar as high as the pages', the strip's frame starts
    // at 9 and ends, with its bottom border, where theirs begins.
    declared({20, 29});
}

TForm25::~TForm25() = default;

void TForm25::MenuItem8Click()
{
    Application.MainForm()->close();
    close();
}
