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

    void Button1Click();
    void Button2Click();

private:
    std::unique_ptr<Ui::TForm3> ui;
};

extern TForm3 *Form3;
