#include "pages/unit25.h"
#include "ui_unit25.h"

#include "frame/application.h"

#include <QMenuBar>

TForm25 *Form25 = nullptr;

TForm25::TForm25(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm25>())
{
    ui->setupUi(this);
    // The strip is as high as its menu bar needs, so the whole bar shows; its frame's top
    // stands at 10, so that its title bar is on the screen and it ends above the pages.
    const int height = ui->MainMenu1->sizeHint().height();
    resize(width(), height);
    ui->MainMenu1->setGeometry(0, 0, width(), height);
    declared({20, 10}, Anchor::Frame);
}

TForm25::~TForm25() = default;

void TForm25::MenuItem8Click()
{
    Application.MainForm()->close();
    close();
}
