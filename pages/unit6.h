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

    // Exercises 2.1 to 2.3: bound to all three groups; any choice refreshes every verdict.
    void RadioGroup1Click();

private:
    std::unique_ptr<Ui::TForm6> ui;
};

extern TForm6 *Form6;
