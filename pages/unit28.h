#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm28;
}

class TForm28 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm28(QWidget *parent = nullptr);
    ~TForm28() override;

private:
    std::unique_ptr<Ui::TForm28> ui;
};

extern TForm28 *Form28;
