#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm47;
}

class TForm47 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm47(QWidget *parent = nullptr);
    ~TForm47() override;

private:
    std::unique_ptr<Ui::TForm47> ui;
};

extern TForm47 *Form47;
