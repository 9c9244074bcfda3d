#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm62;
}

class TForm62 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm62(QWidget *parent = nullptr);
    ~TForm62() override;

private:
    std::unique_ptr<Ui::TForm62> ui;
};

extern TForm62 *Form62;
