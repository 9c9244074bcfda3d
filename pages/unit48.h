#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm48;
}

class TForm48 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm48(QWidget *parent = nullptr);
    ~TForm48() override;

private:
    std::unique_ptr<Ui::TForm48> ui;
};

extern TForm48 *Form48;
