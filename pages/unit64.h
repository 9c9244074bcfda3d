#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm64;
}

class TForm64 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm64(QWidget *parent = nullptr);
    ~TForm64() override;

private:
    std::unique_ptr<Ui::TForm64> ui;
};

extern TForm64 *Form64;
