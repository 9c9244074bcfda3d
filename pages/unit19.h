#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm19;
}

class TForm19 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm19(QWidget *parent = nullptr);
    ~TForm19() override;

private:
    std::unique_ptr<Ui::TForm19> ui;
};

extern TForm19 *Form19;
