#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm49;
}

class TForm49 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm49(QWidget *parent = nullptr);
    ~TForm49() override;

private:
    std::unique_ptr<Ui::TForm49> ui;
};

extern TForm49 *Form49;
