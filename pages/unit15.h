#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm15;
}

class TForm15 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm15(QWidget *parent = nullptr);
    ~TForm15() override;

private:
    std::unique_ptr<Ui::TForm15> ui;
};

extern TForm15 *Form15;
