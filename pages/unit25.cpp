#include "pages/unit25.h"
#include "ui_unit25.h"

#include "frame/application.h"

#include <QMenuBar>

TForm25 *Form25 = nullptr;

TForm25::TForm25(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm25>())
{
    ui->setupUi(this);
    // The strip is as high as its menu bar needs, so the whole bar shows. Its client area
    // has the pages' left edge and width; placed at top 30, under a title bar as high as
    // the pages' its frame starts at 10 and ends above theirs.
    const int height = ui->MainMenu1->sizeHint().height();
    resize(width(), height);
    ui->MainMenu1->setGeometry(0, 0, width(), height);
    declared({20, 30});
}

TForm25::~TForm25() = default;

void TForm25::MenuItem8Click()
{
    Application.MainForm()->close();
    close();
}
