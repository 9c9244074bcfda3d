#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm14;
}

class TForm14 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm14(QWidget *parent = nullptr);
    ~TForm14() override;

    // Exercise 4.1.
    void RadioGroup1Click();
    // Exercise 4.2: Edit2 to Edit5 set N1 to N4, Edit5 closes the group.
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void Edit5Exit();
    // Exercise 4.3.
    void RadioGroup2Click();

private:
    qint32 N1 = 0;
    qint32 N2 = 0;
    qint32 N3 = 0;
    qint32 N4 = 0;
    qint32 N = 0;

    std::unique_ptr<Ui::TForm14> ui;
};

extern TForm14 *Form14;
