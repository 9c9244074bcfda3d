#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm46;
}

class TForm46 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm46(QWidget *parent = nullptr);
    ~TForm46() override;

    // Exercise 9.4: Edit1 to Edit3 set N1 to N3, Edit3 closes the group.
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    // Exercise 9.5: Edit4 to Edit9 set M1 to M6, Edit9 closes the group.
    void Edit4Exit();
    void Edit5Exit();
    void Edit6Exit();
    void Edit7Exit();
    void Edit8Exit();
    void Edit9Exit();

private:
    qint32 N1 = 0;
    qint32 N2 = 0;
    qint32 N3 = 0;
    qint32 N = 0;
    qint32 M1 = 0;
    qint32 M2 = 0;
    qint32 M3 = 0;
    qint32 M4 = 0;
    qint32 M5 = 0;
    qint32 M6 = 0;
    qint32 M = 0;

    std::unique_ptr<Ui::TForm46> ui;
};

extern TForm46 *Form46;
