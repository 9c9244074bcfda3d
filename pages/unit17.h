#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm17;
}

class TForm17 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm17(QWidget *parent = nullptr);
    ~TForm17() override;

private:
    std::unique_ptr<Ui::TForm17> ui;
};

extern TForm17 *Form17;
