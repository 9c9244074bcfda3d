#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm23;
}

class TForm23 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm23(QWidget *parent = nullptr);
    ~TForm23() override;

private:
    std::unique_ptr<Ui::TForm23> ui;
};

extern TForm23 *Form23;
