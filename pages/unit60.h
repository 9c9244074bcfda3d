#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm60;
}

class TForm60 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm60(QWidget *parent = nullptr);
    ~TForm60() override;

private:
    std::unique_ptr<Ui::TForm60> ui;
};

extern TForm60 *Form60;
