#include "pages/unit25.h"
#include "ui_unit25.h"

#include "pages/unit1.h"
#include "pages/unit12.h"
#include "pages/unit15.h"
#include "pages/unit18.h"
#include "pages/unit2.h"
#include "pages/unit26.h"
#include "pages/unit30.h"
#include "pages/unit39.h"
#include "pages/unit4.h"
#include "pages/unit48.h"
#include "pages/unit57.h"
#include "pages/unit64.h"
#include "pages/unit8.h"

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

// One line each: every entry shows its page and does nothing else.
// clang-format off
void TForm25::MenuItem2Click() { Form2->Show(); }
void TForm25::MenuItem3Click() { Form4->Show(); }
void TForm25::MenuItem4Click() { Form8->Show(); }
void TForm25::MenuItem5Click() { Form12->Show(); }
void TForm25::MenuItem6Click() { Form15->Show(); }
void TForm25::MenuItem7Click() { Form18->Show(); }
void TForm25::MenuItem9Click() { Form26->Show(); }
void TForm25::MenuItem10Click() { Form30->Show(); }
void TForm25::MenuItem11Click() { Form39->Show(); }
void TForm25::MenuItem12Click() { Form48->Show(); }
void TForm25::MenuItem13Click() { Form57->Show(); }
void TForm25::MenuItem14Click() { Form64->Show(); }
// clang-format on

void TForm25::MenuItem8Click()
{
    Form1->close();
    close();
}
