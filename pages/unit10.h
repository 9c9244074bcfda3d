#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm10;
}

class TForm10 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm10(QWidget *parent = nullptr);
    ~TForm10() override;

    void Button1Click();
    void Button2Click();

private:
    std::unique_ptr<Ui::TForm10> ui;
};

extern TForm10 *Form10;
