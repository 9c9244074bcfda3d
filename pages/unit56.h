#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm56;
}

class TForm56 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm56(QWidget *parent = nullptr);
    ~TForm56() override;

private:
    std::unique_ptr<Ui::TForm56> ui;
};

extern TForm56 *Form56;
