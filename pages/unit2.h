#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};

extern TForm2 *Form2;
