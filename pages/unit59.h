#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm59;
}

class TForm59 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm59(QWidget *parent = nullptr);
    ~TForm59() override;

private:
    std::unique_ptr<Ui::TForm59> ui;
};

extern TForm59 *Form59;
