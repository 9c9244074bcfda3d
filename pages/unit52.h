#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm52;
}

class TForm52 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm52(QWidget *parent = nullptr);
    ~TForm52() override;

private:
    std::unique_ptr<Ui::TForm52> ui;
};

extern TForm52 *Form52;
