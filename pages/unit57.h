#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm57;
}

class TForm57 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm57(QWidget *parent = nullptr);
    ~TForm57() override;

private:
    std::unique_ptr<Ui::TForm57> ui;
};

extern TForm57 *Form57;
