#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm3;
}

class TForm3 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    // Exercise 1.1.
    void RadioGroup1Click();
    // Exercise 1.2: bound to the exit of every one of Edit1 to Edit6.
    void Edit1Exit();
    // Exercise 1.3: checked on every change of its text.
    void Edit7Change();

private:
    std::unique_ptr<Ui::TForm3> ui;
};

extern TForm3 *Form3;
