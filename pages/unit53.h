#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm53;
}

class TForm53 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm53(QWidget *parent = nullptr);
    ~TForm53() override;

    // Exercise 10.1.
    void RadioGroup1Click();
    // Exercise 10.2.
    void RadioGroup2Click();
    // Exercise 10.3.
    void RadioGroup3Click();

private:
    std::unique_ptr<Ui::TForm53> ui;
};

extern TForm53 *Form53;
