#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm20;
}

class TForm20 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm20(QWidget *parent = nullptr);
    ~TForm20() override;

private:
    std::unique_ptr<Ui::TForm20> ui;
};

extern TForm20 *Form20;
