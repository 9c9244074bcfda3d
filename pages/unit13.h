#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm13;
}

class TForm13 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm13(QWidget *parent = nullptr);
    ~TForm13() override;

private:
    std::unique_ptr<Ui::TForm13> ui;
};

extern TForm13 *Form13;
