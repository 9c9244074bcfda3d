#pragma once

#include <QCheckBox>

// A check box without a caption; clicked() fires when its tick changes by mouse or Space.
class TCheckBox final : public QCheckBox
{
    Q_OBJECT

public:
    explicit TCheckBox(QWidget *parent = nullptr);
};
