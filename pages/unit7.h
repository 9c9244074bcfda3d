#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm7;
}

class TForm7 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm7(QWidget *parent = nullptr);
    ~TForm7() override;

    // Exercise 2.4: six grouped fields, Edit6 closes the group.
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void Edit5Exit();
    void Edit6Exit();
    // Exercise 2.5.
    void RadioGroup1Click();

private:
    // Score flags of exercise 2.4, one per field, and their total.
    qint32 N1 = 0;
    qint32 N2 = 0;
    qint32 N3 = 0;
    qint32 N4 = 0;
    qint32 N5 = 0;
    qint32 N6 = 0;
    qint32 N = 0;

    std::unique_ptr<Ui::TForm7> ui;
};

extern TForm7 *Form7;
