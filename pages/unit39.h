#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm39;
}

class TForm39 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm39(QWidget *parent = nullptr);
    ~TForm39() override;

private:
    std::unique_ptr<Ui::TForm39> ui;
};

extern TForm39 *Form39;
