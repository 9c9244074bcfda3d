#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm43;
}

class TForm43 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm43(QWidget *parent = nullptr);
    ~TForm43() override;

private:
    std::unique_ptr<Ui::TForm43> ui;
};

extern TForm43 *Form43;
