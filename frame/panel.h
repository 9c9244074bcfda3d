#pragma once

#include <QFrame>

// A plain raised panel; clicked() fires only for a click on its own surface, not on a
// label or a control that lies on it, and for Space or Enter while it has the focus: a
// panel that judges on a click is reached by Tab (never by a click, which would move the
// focus out of an answer field and check it) and asked by key as by the mouse.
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
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};
