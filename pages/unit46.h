#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm46;
}

class TForm46 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm46(QWidget *parent = nullptr);
    ~TForm46() override;

private:
    std::unique_ptr<Ui::TForm46> ui;
};

extern TForm46 *Form46;
