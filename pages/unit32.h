#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm32;
}

class TForm32 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm32(QWidget *parent = nullptr);
    ~TForm32() override;

private:
    std::unique_ptr<Ui::TForm32> ui;
};

extern TForm32 *Form32;
