#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm61;
}

class TForm61 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm61(QWidget *parent = nullptr);
    ~TForm61() override;

    // Exercise 11.1.
    void RadioGroup1Click();
    // Exercise 11.2.
    void RadioGroup2Click();
    // Exercise 11.3.
    void RadioGroup3Click();

private:
    std::unique_ptr<Ui::TForm61> ui;
};

extern TForm61 *Form61;
