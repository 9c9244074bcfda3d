#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm16;
}

class TForm16 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm16(QWidget *parent = nullptr);
    ~TForm16() override;

private:
    std::unique_ptr<Ui::TForm16> ui;
};

extern TForm16 *Form16;
