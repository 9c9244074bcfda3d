#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm34;
}

class TForm34 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm34(QWidget *parent = nullptr);
    ~TForm34() override;

private:
    std::unique_ptr<Ui::TForm34> ui;
};

extern TForm34 *Form34;
