#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm29;
}

class TForm29 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm29(QWidget *parent = nullptr);
    ~TForm29() override;

private:
    std::unique_ptr<Ui::TForm29> ui;
};

extern TForm29 *Form29;
