#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm35;
}

class TForm35 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm35(QWidget *parent = nullptr);
    ~TForm35() override;

private:
    std::unique_ptr<Ui::TForm35> ui;
};

extern TForm35 *Form35;
