#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm7;
}

class TForm7 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm7(QWidget *parent = nullptr);
    ~TForm7() override;

    void Button1Click();
    void Button2Click();

private:
    std::unique_ptr<Ui::TForm7> ui;
};

extern TForm7 *Form7;
