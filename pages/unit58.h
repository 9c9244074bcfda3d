#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm58;
}

class TForm58 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm58(QWidget *parent = nullptr);
    ~TForm58() override;

private:
    std::unique_ptr<Ui::TForm58> ui;
};

extern TForm58 *Form58;
