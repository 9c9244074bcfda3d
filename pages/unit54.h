#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm54;
}

class TForm54 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm54(QWidget *parent = nullptr);
    ~TForm54() override;

private:
    std::unique_ptr<Ui::TForm54> ui;
};

extern TForm54 *Form54;
