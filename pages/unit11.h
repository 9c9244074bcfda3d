#pragma once

#include "frame/form.h"

#include <memory>

namespace Ui {
class TForm11;
}

class TForm11 final : public TForm
{
    Q_OBJECT

public:
    explicit TForm11(QWidget *parent = nullptr);
    ~TForm11() override;

    // Exercise 3.4 (Edit1 to Edit6, flags N) and 3.5 (Edit7 to Edit12, flags M).
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void Edit5Exit();
    void Edit6Exit();
    void Edit7Exit();
    void Edit8Exit();
    void Edit9Exit();
    void Edit10Exit();
    void Edit11Exit();
    void Edit12Exit();

private:
    qint32 N1 = 0;
    qint32 N2 = 0;
    qint32 N3 = 0;
    qint32 N4 = 0;
    qint32 N5 = 0;
    qint32 N6 = 0;
    qint32 N = 0;
    qint32 M1 = 0;
    qint32 M2 = 0;
    qint32 M3 = 0;
    qint32 M4 = 0;
    qint32 M5 = 0;
    qint32 M6 = 0;
    qint32 M = 0;

    std::unique_ptr<Ui::TForm11> ui;
};

extern TForm11 *Form11;
