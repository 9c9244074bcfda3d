#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm53;
}

class TForm53 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm53(QWidget *parent = nullptr);
    ~TForm53() override;

private:
    std::unique_ptr<Ui::TForm53> ui;
};

extern TForm53 *Form53;
