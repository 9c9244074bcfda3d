#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// A window of the textbook: a tool-window border with a caption and a close button only,
// a fixed client size, a white background, its client area placed on the screen.
// Show() asks the window stack it belongs to (the application's) to make it visible, bring it
// to the front and activate it; Hide() keeps all it holds. The first activation focuses the
// first control in tab order; later ones give the focus back to the control that had it last.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    void Show();
    void Hide();
    // Visible at its place and in front, not activated (what the stack's show does with it).
    void bringUp();
    // Becomes the window whose closing ends the program.
    void makeMainWindow();
    bool isMainWindow() const { return m_main; }
    // Tells the window system that this window belongs to the main window: the window
    // manager keeps it above that window and brings it back with it.
    void belongTo(TForm *mainWindow);
    // The client area on the screen as the window's content declares it.
    QRect declaredGeometry() const { return m_declared; }
    // Where the client area stands on the screen, and stands again each time it is shown.
    void place(const QRect &clientArea);

    // The window's tab order, by component name: Tab and Shift+Tab follow it round, and
    // the first activation focuses its first control. (Declared in the window's content;
    // Qt 6.4's own setTabOrder cannot move a widget in front of one created before it.)
    void setTabStops(const QStringList &names);

signals:
    // Show() was called.
    void showRequested();
    // The window system made it the active window (every time; after its own focus work).
    void windowActivated();
    // The window's activation event, as its stack passes it on: not every activation by the
    // window system is the window's own (see WindowStack).
    void activated();

protected:
    // Called by each window after its declared content is built: fixes the client size
    // declared there and places the client area at pos.
    void declared(QPoint pos = {20, 70});

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static void raiseWindowedControls(QWidget *container);
    void focusFirstControl();
    QWidget *focusTarget(QWidget *stop) const;
    int stopIndexOf(const QWidget *focused) const;
    // Focuses the next (or previous) usable stop after index at; -1 starts from the ends.
    bool focusStopAfter(int at, bool next);

    QStringList m_tabStopNames;
    QList<QWidget *> m_tabStops;
    QRect m_declared;
    QRect m_place;
    QPointer<TForm> m_owner;
    bool m_main = false;
    bool m_activatedBefore = false;
};
