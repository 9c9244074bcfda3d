#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm55;
}

class TForm55 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm55(QWidget *parent = nullptr);
    ~TForm55() override;

private:
    std::unique_ptr<Ui::TForm55> ui;
};

extern TForm55 *Form55;
