#include "frame/windowstack.h"

#include "frame/form.h"
#include "frame/label.h"

#include <QApplication>
#include <QBackingStore>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The window's drawing buffer while its platform window exists (closed from its title bar, a
// window has none until it is shown again), else null: without one it cannot be sized.
QBackingStore *drawingBuffer(const TForm *window)
{
    return window->internalWinId() ? window->backingStore() : nullptr;
}

} // namespace

WindowStack::WindowStack(ActiveBefore activeBefore) : m_activeBefore(std::move(activeBefore)) {}

void WindowStack::add(TForm *window)
{
    m_windows.append(window);
    m_entries.insert(window, {});
    window->installEventFilter(this);
    connect(window, &TForm::showRequested, this, [this, window] {
        show(window);
    });
    connect(window, &TForm::windowActivated, this, [this, window] {
        activated(window);
    });
    // A click on a menu bar makes its window the active one, but a window manager may say so
    // only once the list is open, and Qt passes over activations while a list is open: it
    // would give the activation back to the window that had it when the list closes, and only
    // then to the window the entry shows (a screen reader names both).
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QMenu *list : bar->findChildren<QMenu *>())
            connect(list, &QMenu::aboutToShow, window, [window] {
                desktop::takeActivation(window);
            });
}

QList<TForm *> WindowStack::takeAll()
{
    m_entries.clear();
    m_meant = nullptr;
    m_meantActivated = m_leaving = m_minimised = false;
    return std::exchange(m_windows, {});
}

const QList<TForm *> &WindowStack::windows() const
{
    return m_windows;
}

TForm *WindowStack::meant() const
{
    return m_meant;
}

void WindowStack::show(TForm *window)
{
    if (!m_leaving) {
        m_meant = window;
        m_meantActivated = false;
    }
    window->bringUp();
    if (!m_leaving)
        window->activateWindow();
}

void WindowStack::activated(TForm *window)
{
    // A window manager activates the main window, the one the others belong to, when the
    // book comes back from another program (Alt+Tab, the task bar), and when the window in
    // front is hidden; but the window shown last is the one meant to be in front.
    const QPointer<TForm> meant = m_meant;
    const bool meantPending = !m_meantActivated;
    m_meantActivated = m_meantActivated || window == meant;
    const bool main = window->isMainWindow();
    const bool shownElsewhere = main && meant && meant != window && meant->isVisible();
    // Under X, a page hidden and another shown in one handler: the window manager gives the
    // activation to the main window while the shown page's is still on its way. That is no
    // activation of the main window by anyone, and its handler stays quiet.
    if (shownElsewhere && meantPending)
        return;
    // The main window activated while another window of the book, still on the screen, had
    // the activation: the student is leaving the book (Alt+Tab under openbox and mutter lands
    // on the main window, the only one of the book in their cycle; so does a click on its
    // title bar's buttons). The activation goes on to the program that was active before, and
    // what the handler shows is not activated. Back from minimised is no leaving.
    const bool restored = main && std::exchange(m_minimised, false);
    const QWidget *from = main && !restored ? m_activeBefore(window) : nullptr;
    m_leaving = from && from != window && from->isVisible();
    if (m_leaving)
        desktop::activateOther();
    emit window->activated();
    if (std::exchange(m_leaving, false))
        return;
    if (shownElsewhere)
        show(meant);
}

bool WindowStack::eventFilter(QObject *watched, QEvent *event)
{
    // Found before any cast: a window being destroyed (taken back first) is no TForm any more.
    const auto entry = m_entries.find(watched);
    if (entry == m_entries.end())
        return false;
    auto *window = static_cast<TForm *>(watched);
    switch (event->type()) {
    case QEvent::PolishRequest:
        // Qt polishes every new window from the event loop, and any window before it is first
        // shown: a hidden window is polished (its texts measured) when shown or prepared.
        return window->isHidden();
    case QEvent::Show:
        // Sized back before its first paint, as it was before it was given back.
        if (QBackingStore *store = drawingBuffer(window); store && store->size() != window->size())
            store->resize(window->size());
        entry->prepared = entry->awaitingPaint = true;
        break;
    case QEvent::Paint:
        // The buffers a window leads to are made once its own paint is on the screen.
        if (std::exchange(entry->awaitingPaint, false))
            settleLater(true);
        break;
    case QEvent::Hide:
        // Once the handler that hid it has shown what it shows (a flip hides first).
        settleLater(false);
        break;
    case QEvent::WindowStateChange:
        m_minimised |= window->isMainWindow() && window->isMinimized();
        break;
    default:
        break;
    }
    return false;
}

void WindowStack::setLeadsTo(TForm *window, const QList<TForm *> &targets)
{
    m_entries[window].leadsTo = QList<QPointer<TForm>>(targets.cbegin(), targets.cend());
}

void WindowStack::settleLater(bool warm)
{
    QMetaObject::invokeMethod(
        this,
        [this, warm] {
            // A flip hides a page and shows the next: what it gives back waits for that
            // page's paint (its settling comes next), not to delay it.
            if (!warm)
                for (const TForm *window : std::as_const(m_windows))
                    if (m_entries[window].awaitingPaint && window->isVisible())
                        return;
            QList<const TForm *> kept;
            for (const TForm *window : std::as_const(m_windows))
                if (window->isVisible())
                    for (const QPointer<TForm> &target : std::as_const(m_entries[window].leadsTo))
                        kept.append(target);
            [[maybe_unused]] bool released = false;
            for (TForm *window : std::as_const(m_windows)) {
                Entry &entry = m_entries[window];
                if (window->isVisible() || (kept.contains(window) && !warm))
                    continue;
                if (kept.contains(window)) {
                    prepare(window);
                } else if (std::exchange(entry.prepared, false)) {
                    // A hidden window keeps its whole drawing buffer (2 MB for a page) unless
                    // told otherwise; it is sized back when shown or prepared again.
                    if (QBackingStore *store = drawingBuffer(window))
                        store->resize(QSize(1, 1));
                    for (TLabel *label : window->findChildren<TLabel *>())
                        label->forgetLines();
                    released = true;
                }
            }
#ifdef __GLIBC__
            // Where the buffer lay on the heap (the offscreen platform's), the allocator keeps
            // the freed pages unless asked to give them back.
            if (released)
                malloc_trim(0);
#endif
        },
        Qt::QueuedConnection);
}

void WindowStack::prepare(TForm *window)
{
    m_entries[window].prepared = true;
    // Its texts measured and laid out, as its first showing would, but before the flip.
    window->ensurePolished();
    for (TLabel *label : window->findChildren<TLabel *>())
        label->prepareLines();
    // A window never made yet is made here; one closed from its title bar (Qt keeps its
    // QWindow) is made again only by its own showing.
    if (!window->windowHandle())
        window->winId();
    QBackingStore *store = drawingBuffer(window);
    if (!store || store->size() == window->size())
        return;
    store->resize(window->size());
    // Touched now, so that the flip's paint does not fault the pages in; inside a paint of
    // its own: outside one, what Qt hands out under a scale factor may be a buffer that a
    // resize has freed.
    const QRect all = window->rect();
    store->beginPaint(all);
    QPainter painter(store->paintDevice());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(all, Qt::white);
    painter.end();
    store->endPaint();
}

void WindowStack::openMenu(TForm *holder, TForm *asker)
{
    auto *bar = holder->findChild<QMenuBar *>();
    auto *list = bar ? bar->findChild<QMenu *>() : nullptr;
    if (!list)
        return;
    // Opened once the holder is the active window: a list opened before, over the window that
    // was, makes that one active again under it (a screen reader then reads it).
    const auto open = [bar, list] {
        bar->setActiveAction(list->menuAction());
        if (!list->actions().isEmpty())
            list->setActiveAction(list->actions().constFirst());
    };
    // An earlier request the holder never answered (it was never activated) must not open the
    // list later, nor bring back the window that asked then.
    disconnect(m_pendingOpen);
    disconnect(m_pendingReturn);
    if (QApplication::activeWindow() == holder) {
        open();
    } else {
        m_pendingOpen = connect(holder, &TForm::activated, list, open, Qt::SingleShotConnection);
        show(holder);
    }
    // The list hides before the chosen entry's handler runs; an entry shows its own window
    // (no longer the holder is meant to be in front), and the one that asked stays below it.
    m_pendingReturn = connect(
        list, &QMenu::aboutToHide, asker,
        [this, holder, asker = QPointer<TForm>(asker)] {
            QMetaObject::invokeMethod(
                holder,
                [this, holder, asker] {
                    if (m_meant == holder && asker && asker != holder &&
                        QApplication::activeWindow() == holder)
                        show(asker);
                },
                Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
}
