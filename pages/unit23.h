#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm23;
}

class TForm23 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm23(QWidget *parent = nullptr);
    ~TForm23() override;

    // Exercise 6.1.
    void RadioGroup1Click();
    // Exercise 6.2: one field with a verdict of its own.
    void Edit2Exit();
    // Exercise 6.3: Edit3 to Edit6 set N1 to N4, Edit6 closes the group.
    void Edit3Exit();
    void Edit4Exit();
    void Edit5Exit();
    void Edit6Exit();
    // Exercise 6.4.
    void RadioGroup2Click();

private:
    qint32 N1 = 0;
    qint32 N2 = 0;
    qint32 N3 = 0;
    qint32 N4 = 0;
    qint32 N = 0;

    std::unique_ptr<Ui::TForm23> ui;
};

extern TForm23 *Form23;
