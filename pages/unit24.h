#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm24;
}

class TForm24 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm24(QWidget *parent = nullptr);
    ~TForm24() override;

private:
    std::unique_ptr<Ui::TForm24> ui;
};

extern TForm24 *Form24;
