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

    // Exercise 7.1.
    void RadioGroup1Click();
    // Exercise 7.2: each box keeps its flag, a click on the panel judges them all.
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void Panel1Click();

private:
    qint32 N1 = 0;
    qint32 N2 = 0;
    qint32 N3 = 0;
    qint32 N4 = 0;
    qint32 N5 = 0;
    qint32 N6 = 0;

    std::unique_ptr<Ui::TForm28> ui;
};

extern TForm28 *Form28;
