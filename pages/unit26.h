#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm26;
}

class TForm26 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm26(QWidget *parent = nullptr);
    ~TForm26() override;

private:
    std::unique_ptr<Ui::TForm26> ui;
};

extern TForm26 *Form26;
