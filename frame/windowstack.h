#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class TForm;

// The book's windows as the student meets them, in one place: which window is meant to be in
// front, what each leads to, which activations are a window's own, and which hidden windows
// keep a drawing buffer. The windows only tell what happens to them; the stack decides.
class WindowStack final : public QObject
{
    Q_OBJECT

public:
    // Which window of the program had the activation just before w was given it; null when
    // another program's had (the window manager's word: see desktop::activeBefore).
    using ActiveBefore = std::function<QWidget *(const QWidget *)>;
    WindowStack();
    explicit WindowStack(ActiveBefore activeBefore);

    // A window the stack looks after, from now until it is destroyed or taken back.
    void add(TForm *window);
    // Forgets every window, and gives them back in the order they were added.
    QList<TForm *> takeAll();
    const QList<TForm *> &windows() const;

    // Visible, in front and active. While the student is leaving the book (see activated) it
    // is shown without calling them back, and the window meant to be in front stays as it was.
    void show(TForm *window);
    // The window shown last: the one meant to be in front, which comes back there when the
    // window manager activates the main window instead.
    TForm *meant() const;
    // The windows this one's buttons lead to: while it is shown their drawing buffers are
    // kept, made ahead if need be, so that a flip to them paints into memory already in place.
    // Every other hidden window gives its buffer back.
    void setLeadsTo(TForm *window, const QList<TForm *> &targets);
    // Opens the first list of holder's menu bar once holder is the active window, on its
    // first entry. Left without a choice, asker is shown again; a newer request replaces one
    // not answered yet.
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
    // Gives back the buffers of hidden windows that no shown window leads to and, when warm
    // is set, makes those of the ones shown windows lead to.
    void settle(bool warm);
    void later(bool warm);
    void prepare(TForm *window);
    void release(TForm *window);

    ActiveBefore m_activeBefore;
    QList<TForm *> m_windows;
    QHash<const TForm *, Entry> m_entries;
    QPointer<TForm> m_meant;
    bool m_meantActivated = false;
    // While the main window's activation is one the student gives on to another program.
    bool m_leaving = false;
    // The main window was minimised since its last activation.
    bool m_minimised = false;
    // The open request of openMenu not answered yet.
    QMetaObject::Connection m_pendingOpen;
    QMetaObject::Connection m_pendingReturn;
    QMetaObject::Connection m_pendingChoice;
    bool m_menuChosen = false;
};
