#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm18;
}

class TForm18 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm18(QWidget *parent = nullptr);
    ~TForm18() override;

private:
    std::unique_ptr<Ui::TForm18> ui;
};

extern TForm18 *Form18;
