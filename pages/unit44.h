#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm44;
}

class TForm44 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm44(QWidget *parent = nullptr);
    ~TForm44() override;

private:
    std::unique_ptr<Ui::TForm44> ui;
};

extern TForm44 *Form44;
