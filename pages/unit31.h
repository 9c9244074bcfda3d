#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm31;
}

class TForm31 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm31(QWidget *parent = nullptr);
    ~TForm31() override;

private:
    std::unique_ptr<Ui::TForm31> ui;
};

extern TForm31 *Form31;
