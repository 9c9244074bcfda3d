#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm16;
}

class TForm16 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm16(QWidget *parent = nullptr);
    ~TForm16() override;

    // Exercises 5.1 and 5.2.
    void RadioGroup1Click();
    void RadioGroup2Click();
    // Exercise 5.3: Edit1 to Edit3 set N1 to N3, Edit3 closes the group.
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();

private:
    qint32 N1 = 0;
    qint32 N2 = 0;
    qint32 N3 = 0;
    qint32 N = 0;

    std::unique_ptr<Ui::TForm16> ui;
};

extern TForm16 *Form16;
