#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm42;
}

class TForm42 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm42(QWidget *parent = nullptr);
    ~TForm42() override;

private:
    std::unique_ptr<Ui::TForm42> ui;
};

extern TForm42 *Form42;
