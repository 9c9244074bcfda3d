#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm8;
}

class TForm8 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm8(QWidget *parent = nullptr);
    ~TForm8() override;

private:
    std::unique_ptr<Ui::TForm8> ui;
};

extern TForm8 *Form8;
