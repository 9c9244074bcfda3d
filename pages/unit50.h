#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm50;
}

class TForm50 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm50(QWidget *parent = nullptr);
    ~TForm50() override;

private:
    std::unique_ptr<Ui::TForm50> ui;
};

extern TForm50 *Form50;
