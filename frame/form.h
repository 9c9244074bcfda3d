#pragma once

#include <QWidget>

// A window of the textbook: a tool-window border with a caption and a close button only,
// a fixed client size, a white background, its client area placed on the screen.
// Show() makes it visible, brings it to the front and activates it; Hide() keeps all it
// holds. The first activation focuses the first control in tab order; later ones give the
// focus back to the control that had it last.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    void Show();
    void Hide();
    // Becomes the window whose closing ends the program.
    void makeMainWindow();

signals:
    void activated();

protected:
    enum class Anchor { ClientArea, Frame };
    // Called by each window after its declared content is built: fixes the client size
    // declared there and places the client area (or the whole frame) at pos.
    void declared(QPoint pos = {20, 70}, Anchor anchor = Anchor::ClientArea);

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void focusFirstControl();

    bool m_main = false;
    bool m_activatedBefore = false;
};
