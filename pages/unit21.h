#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm21;
}

class TForm21 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm21(QWidget *parent = nullptr);
    ~TForm21() override;

private:
    std::unique_ptr<Ui::TForm21> ui;
};

extern TForm21 *Form21;
