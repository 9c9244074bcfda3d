#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm38;
}

class TForm38 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm38(QWidget *parent = nullptr);
    ~TForm38() override;

private:
    std::unique_ptr<Ui::TForm38> ui;
};

extern TForm38 *Form38;
