#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm37;
}

class TForm37 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm37(QWidget *parent = nullptr);
    ~TForm37() override;

    // Exercise 8.4: Edit1 to Edit5 set N1 to N5, Edit5 closes the group.
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void Edit5Exit();
    // Exercise 8.5: Edit6 to Edit11 set M1 to M6, Edit11 closes the group.
    void Edit6Exit();
    void Edit7Exit();
    void Edit8Exit();
    void Edit9Exit();
    void Edit10Exit();
    void Edit11Exit();

private:
    qint32 N1 = 0;
    qint32 N2 = 0;
    qint32 N3 = 0;
    qint32 N4 = 0;
    qint32 N5 = 0;
    qint32 N = 0;
    qint32 M1 = 0;
    qint32 M2 = 0;
    qint32 M3 = 0;
    qint32 M4 = 0;
    qint32 M5 = 0;
    qint32 M6 = 0;
    qint32 M = 0;

    std::unique_ptr<Ui::TForm37> ui;
};

extern TForm37 *Form37;
