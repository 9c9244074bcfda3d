#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm40;
}

class TForm40 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm40(QWidget *parent = nullptr);
    ~TForm40() override;

private:
    std::unique_ptr<Ui::TForm40> ui;
};

extern TForm40 *Form40;
