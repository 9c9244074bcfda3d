#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm9;
}

class TForm9 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm9(QWidget *parent = nullptr);
    ~TForm9() override;

private:
    std::unique_ptr<Ui::TForm9> ui;
};

extern TForm9 *Form9;
