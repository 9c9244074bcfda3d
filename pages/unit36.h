#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm36;
}

class TForm36 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm36(QWidget *parent = nullptr);
    ~TForm36() override;

    // Exercise 8.1.
    void RadioGroup1Click();
    // Exercise 8.2.
    void RadioGroup2Click();
    // Exercise 8.3.
    void RadioGroup3Click();

private:
    std::unique_ptr<Ui::TForm36> ui;
};

extern TForm36 *Form36;
