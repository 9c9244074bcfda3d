#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm30;
}

class TForm30 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm30(QWidget *parent = nullptr);
    ~TForm30() override;

private:
    std::unique_ptr<Ui::TForm30> ui;
};

extern TForm30 *Form30;
