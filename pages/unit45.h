#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm45;
}

class TForm45 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm45(QWidget *parent = nullptr);
    ~TForm45() override;

    // Exercise 9.1.
    void RadioGroup1Click();
    // Exercise 9.2.
    void RadioGroup2Click();
    // Exercise 9.3.
    void RadioGroup3Click();

private:
    std::unique_ptr<Ui::TForm45> ui;
};

extern TForm45 *Form45;
