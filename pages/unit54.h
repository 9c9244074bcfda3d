#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm54;
}

class TForm54 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm54(QWidget *parent = nullptr);
    ~TForm54() override;

    // Exercise 10.4: Edit4 to Edit9 set M1 to M6, Edit9 closes the group.
    void Edit4Exit();
    void Edit5Exit();
    void Edit6Exit();
    void Edit7Exit();
    void Edit8Exit();
    void Edit9Exit();

private:
    qint32 M1 = 0;
    qint32 M2 = 0;
    qint32 M3 = 0;
    qint32 M4 = 0;
    qint32 M5 = 0;
    qint32 M6 = 0;
    qint32 M = 0;

    std::unique_ptr<Ui::TForm54> ui;
};

extern TForm54 *Form54;
