#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm41;
}

class TForm41 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm41(QWidget *parent = nullptr);
    ~TForm41() override;

private:
    std::unique_ptr<Ui::TForm41> ui;
};

extern TForm41 *Form41;
