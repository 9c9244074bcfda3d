#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm33;
}

class TForm33 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm33(QWidget *parent = nullptr);
    ~TForm33() override;

private:
    std::unique_ptr<Ui::TForm33> ui;
};

extern TForm33 *Form33;
