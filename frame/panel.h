#pragma once

#include <QFrame>

// A plain raised panel; clicked() fires only for a click on its own surface, not on a
// label or a control that lies on it.
class TPanel final : public QFrame
{
    Q_OBJECT

public:
    explicit TPanel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
