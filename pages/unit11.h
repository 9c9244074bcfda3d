#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm11;
}

class TForm11 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm11(QWidget *parent = nullptr);
    ~TForm11() override;

    void Button1Click();
    void Button2Click();

private:
    std::unique_ptr<Ui::TForm11> ui;
};

extern TForm11 *Form11;
