#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm1;
}

// The title page, the main window: closing it ends the program.
class TForm1 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormActivate();

private:
    std::unique_ptr<Ui::TForm1> ui;
};

extern TForm1 *Form1;
