#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm63;
}

class TForm63 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm63(QWidget *parent = nullptr);
    ~TForm63() override;

private:
    std::unique_ptr<Ui::TForm63> ui;
};

extern TForm63 *Form63;
