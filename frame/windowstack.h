#pragma once

#include "frame/desktop.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class TForm;

// The book's windows as the student meets them: which one is meant to be in front, what each
// leads to, which activations are a window's own, and which hidden windows keep a drawing
// buffer. The windows only tell what happens to them; the stack decides.
class WindowStack final : public QObject
{
    Q_OBJECT

public:
    // Which window of the program had the activation before w was given it (the window
    // manager's word); null when another program's had.
    using ActiveBefore = std::function<QWidget *(const QWidget *)>;
    explicit WindowStack(ActiveBefore activeBefore = desktop::activeBefore);

    // Looked after from now until taken back by takeAll(), which comes before it is destroyed.
    void add(TForm *window);
    QList<TForm *> takeAll();
    const QList<TForm *> &windows() const;
    // Visible, in front and active; while the student is leaving the book, not activated,
    // and the window meant to be in front stays the one it was.
    void show(TForm *window);
    // The window shown last: the one that comes back in front when the window manager
    // activates the main window instead.
    TForm *meant() const;
    // While window is shown the drawing buffers of targets are kept, made ahead if need be, so
    // that a flip to them paints into memory already in place; other hidden windows give
    // theirs back.
    void setLeadsTo(TForm *window, const QList<TForm *> &targets);
    // Opens the first list of holder's menu bar once holder is active, on its first entry;
    // left without a choice, asker is shown again. A newer request replaces an open one.
    void openMenu(TForm *holder, TForm *asker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QList<QPointer<TForm>> leadsTo;
        bool prepared = false; // may hold a drawing buffer and laid-out texts
        bool awaitingPaint = false;
    };
    void activated(TForm *window);
    // Gives back the buffers of hidden windows no shown window leads to and, when warm is
    // set, makes those of the ones they lead to; once the events at hand are handled.
    void settleLater(bool warm);
    void prepare(TForm *window);

    ActiveBefore m_activeBefore;
    QList<TForm *> m_windows;
    QHash<const QObject *, Entry> m_entries;
    QPointer<TForm> m_meant;
    bool m_meantActivated = false;
    // While the main window's activation is one the student gives on to another program.
    bool m_leaving = false;
    bool m_minimised = false; // the main window, since its last activation
    QMetaObject::Connection m_pendingOpen;
    QMetaObject::Connection m_pendingReturn;
};
