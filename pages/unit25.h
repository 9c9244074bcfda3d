#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm25;
}

// The menu strip above the pages: "Содержание" opens a chapter or the bibliography without
// hiding anything, "Выход" ends the program.
class TForm25 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm25(QWidget *parent = nullptr);
    ~TForm25() override;

    void MenuItem2Click();
    void MenuItem3Click();
    void MenuItem4Click();
    void MenuItem5Click();
    void MenuItem6Click();
    void MenuItem7Click();
    void MenuItem9Click();
    void MenuItem10Click();
    void MenuItem11Click();
    void MenuItem12Click();
    void MenuItem13Click();
    void MenuItem14Click();
    void MenuItem8Click();

private:
    std::unique_ptr<Ui::TForm25> ui;
};

extern TForm25 *Form25;
