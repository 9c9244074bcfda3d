#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm37;
}

class TForm37 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm37(QWidget *parent = nullptr);
    ~TForm37() override;

private:
    std::unique_ptr<Ui::TForm37> ui;
};

extern TForm37 *Form37;
