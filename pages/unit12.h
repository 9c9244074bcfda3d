#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm12;
}

class TForm12 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm12(QWidget *parent = nullptr);
    ~TForm12() override;

private:
    std::unique_ptr<Ui::TForm12> ui;
};

extern TForm12 *Form12;
