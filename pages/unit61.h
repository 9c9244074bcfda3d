#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm61;
}

class TForm61 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm61(QWidget *parent = nullptr);
    ~TForm61() override;

private:
    std::unique_ptr<Ui::TForm61> ui;
};

extern TForm61 *Form61;
