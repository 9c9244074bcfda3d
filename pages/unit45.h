#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm45;
}

class TForm45 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm45(QWidget *parent = nullptr);
    ~TForm45() override;

private:
    std::unique_ptr<Ui::TForm45> ui;
};

extern TForm45 *Form45;
