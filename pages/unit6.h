#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm6;
}

class TForm6 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm6(QWidget *parent = nullptr);
    ~TForm6() override;

    void Button1Click();
    void Button2Click();

private:
    std::unique_ptr<Ui::TForm6> ui;
};

extern TForm6 *Form6;
