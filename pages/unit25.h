#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm25;
}

// The menu strip above the pages: "Содержание" opens a chapter or the bibliography (its
// entries are wired from the reading order), "Выход" ends the program.
class TForm25 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm25(QWidget *parent = nullptr);
    ~TForm25() override;

    void MenuItem8Click();

private:
    std::unique_ptr<Ui::TForm25> ui;
};

extern TForm25 *Form25;
