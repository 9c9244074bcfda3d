#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm10;
}

class TForm10 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm10(QWidget *parent = nullptr);
    ~TForm10() override;

    // Exercise 3.1: priority levels, Edit4 closes the group.
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    // Exercises 3.2 and 3.3: bound to both choice groups.
    void RadioGroup1Click();

private:
    qint32 N1 = 0;
    qint32 N2 = 0;
    qint32 N3 = 0;
    qint32 N4 = 0;
    qint32 N = 0;

    std::unique_ptr<Ui::TForm10> ui;
};

extern TForm10 *Form10;
