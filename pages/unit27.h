#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm27;
}

class TForm27 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm27(QWidget *parent = nullptr);
    ~TForm27() override;

private:
    std::unique_ptr<Ui::TForm27> ui;
};

extern TForm27 *Form27;
