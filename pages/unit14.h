#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm14;
}

class TForm14 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm14(QWidget *parent = nullptr);
    ~TForm14() override;

    void Button1Click();
    void Button2Click();

private:
    std::unique_ptr<Ui::TForm14> ui;
};

extern TForm14 *Form14;
