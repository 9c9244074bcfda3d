#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm51;
}

class TForm51 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm51(QWidget *parent = nullptr);
    ~TForm51() override;

private:
    std::unique_ptr<Ui::TForm51> ui;
};

extern TForm51 *Form51;
