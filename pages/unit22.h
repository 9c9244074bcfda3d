#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm22;
}

class TForm22 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm22(QWidget *parent = nullptr);
    ~TForm22() override;

private:
    std::unique_ptr<Ui::TForm22> ui;
};

extern TForm22 *Form22;
