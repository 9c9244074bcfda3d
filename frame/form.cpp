#include "frame/form.h"

#include "frame/accessibility.h"
#include "frame/desktop.h"
#include "frame/application.h"
#include "frame/image.h"
#include "frame/label.h"
#include "frame/panel.h"

#include <QBackingStore>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>

#include <utility>
#include <QPainter>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
constexpr Qt::WindowFlags kBorder =
    Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
// The window the program showed last, the one meant to be in front, and whether it has
// become the active window since.
QPointer<TForm> lastShown;
bool lastShownActivated = false;
// While the main window's activation is one the student gives on to another program.
bool leavingBook = false;
} // namespace

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Tool | kBorder)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
}

void TForm::setLeadsTo(const QList<TForm *> &windows)
{
    m_leadsTo.clear();
    for (TForm *w : windows)
        m_leadsTo.append(w);
}

void TForm::settleBuffers(bool warm)
{
    QList<TForm *> windows = Application.Forms();
    if (!windows.contains(this))
        windows.append(this);
    QList<TForm *> kept;
    for (const TForm *w : std::as_const(windows))
        if (w->isVisible())
            for (const QPointer<TForm> &target : w->m_leadsTo)
                if (target)
                    kept.append(target);
    [[maybe_unused]] bool released = false;
    for (TForm *w : std::as_const(windows)) {
        if (w->isVisible())
            continue;
        if (kept.contains(w)) {
            if (warm)
                w->prepare();
        } else if (w->m_prepared) {
            w->release();
            released = true;
        }
    }
#ifdef __GLIBC__
    // Where the buffer lay on the heap (the offscreen platform's), the allocator keeps the
    // freed pages unless asked to give them back.
    if (released)
        malloc_trim(0);
#endif
}

void TForm::prepare()
{
    m_prepared = true;
    // Its texts measured and laid out, as its first showing would, but before the flip.
    ensurePolished();
    for (TLabel *label : findChildren<TLabel *>())
        label->prepareLines();
    accessibility::measured(this);
    // A window never made yet is made here. One whose platform window Qt has given back
    // (closed from its title bar: Qt keeps its QWindow) is made again only by its own showing.
    if (!windowHandle())
        create();
    QBackingStore *store = drawingBuffer();
    if (!store || store->size() == size())
        return;
    store->resize(size());
    // Touched now, so that the flip's paint does not fault the pages in; inside a paint of
    // its own: outside one, what Qt hands out under a scale factor may be a buffer that a
    // resize has freed.
    const QRect all = rect();
    store->beginPaint(all);
    QPainter painter(store->paintDevice());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(all, Qt::white);
    painter.end();
    store->endPaint();
}

void TForm::release()
{
    m_prepared = false;
    // A hidden window keeps its whole drawing buffer (2 MB for a page) unless told
    // otherwise; Qt sizes it back to the window before the next paint after show.
    if (QBackingStore *store = drawingBuffer(); store && store->size() != QSize(1, 1))
        store->resize(QSize(1, 1));
    for (TLabel *label : findChildren<TLabel *>())
        label->forgetLines();
}

QBackingStore *TForm::drawingBuffer() const
{
    // The buffer belongs to the platform window: none while the window system has none.
    const QWindow *window = windowHandle();
    return window && window->handle() ? backingStore() : nullptr;
}

void TForm::setTabStops(const QStringList &names)
{
    m_tabStopNames = names;
}

void TForm::declared(QPoint pos)
{
    m_tabStops.clear();
    for (const QString &name : std::as_const(m_tabStopNames)) {
        auto *w = findChild<QWidget *>(name);
        if (!w)
            qFatal("%s: no control %s in its tab order", qPrintable(objectName()),
                   qPrintable(name));
        m_tabStops.append(w);
    }
    // Before raising: the declaration order is the reading order.
    accessibility::describe(this);
    raiseWindowedControls(this);
    setFixedSize(size());
    m_declared = QRect(pos, size());
    place(m_declared);
}

void TForm::place(const QRect &clientArea)
{
    m_place = clientArea;
    // setGeometry() places the client area (move() would place the frame): every window's
    // client area, the strip's too, stands where it is placed, whatever the border.
    setGeometry(clientArea);
}

void TForm::raiseWindowedControls(QWidget *container)
{
    // Texts and pictures are painted on their container, beneath every control that has a
    // window of its own (buttons, fields, groups, panels), whatever the declaration order;
    // among themselves both kinds keep that order.
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || qobject_cast<TLabel *>(w) || qobject_cast<TImage *>(w))
            continue;
        w->raise();
        if (qobject_cast<TPanel *>(w))
            raiseWindowedControls(w);
    }
}

void TForm::makeMainWindow()
{
    m_main = true;
    // A normal top-level window: it owns the program's one entry in the task bar, and the
    // other windows, tool windows that belong to it (transient for it), come back with it
    // when the window manager brings it back (Alt+Tab, a click in the task bar).
    const QRect g = geometry();
    setWindowFlags(Qt::Window | kBorder);
    setGeometry(g);
}

void TForm::belongTo(TForm *mainWindow)
{
    m_owner = mainWindow;
}

void TForm::Show()
{
    // The student is on the way out of the book: it shows, but does not call them back, and
    // the window meant to be in front stays the one it was.
    const bool activate = !leavingBook;
    if (activate) {
        lastShown = this;
        lastShownActivated = false;
    }
    // A window manager that takes its frame away from a hidden window may leave the window
    // where the frame was; it comes back at its place.
    if (isHidden())
        setGeometry(m_place);
    // Not show(): a platform that shows a normal window full-screen by default (a browser's)
    // would take the main window's declared size and border away.
    setVisible(true);
    raise();
    if (activate)
        activateWindow();
}

void TForm::Hide()
{
    hide();
}

bool TForm::event(QEvent *event)
{
    if (event->type() == QEvent::Show && !m_main) {
        // Under X a window manager draws the title bar's buttons from the window type, and
        // which type gives a caption and a close button only depends on the window manager.
        // Qt declares the type only for a window that exists, and that may have been made
        // anew since (a change of flags): declare it each time, before it is mapped.
        const Qt::WidgetAttribute type = desktop::toolType() == desktop::ToolType::Toolbar
                                             ? Qt::WA_X11NetWmWindowTypeToolBar
                                             : Qt::WA_X11NetWmWindowTypeUtility;
        setAttribute(type, false);
        setAttribute(type, true);
        // Transient for the main window. (Not its child widget: each window keeps its own
        // widgets to itself.)
        if (m_owner) {
            m_owner->winId();
            windowHandle()->setTransientParent(m_owner->windowHandle());
        }
        // The main window alone stands for the book in task bars and pagers.
        desktop::skipTaskBar(this);
    }
    if (event->type() == QEvent::PolishRequest && isHidden()) {
        // Qt polishes every new window from the event loop; a page is polished (and its
        // texts measured) when it is first shown or drawn instead.
        return true;
    }
    if (event->type() == QEvent::Hide) {
        // Once the handler that hid it has shown what it shows (a flip hides first), so that
        // a window the shown one leads to keeps its buffer.
        QMetaObject::invokeMethod(
            this,
            [this] {
                settleBuffers(false);
            },
            Qt::QueuedConnection);
    }
    if (event->type() == QEvent::Show) {
        m_settleAfterPaint = true;
        m_prepared = true;
    }
    if (event->type() == QEvent::Paint && m_settleAfterPaint) {
        // The buffers this window leads to are made once its own paint is on the screen.
        m_settleAfterPaint = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                settleBuffers(true);
            },
            Qt::QueuedConnection);
    }
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        m_minimisedSince = true;
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QWidget::event(event);
        if (!m_activatedBefore) {
            m_activatedBefore = true;
            // Whatever Qt picked from its focus chain, the first control in tab order it is.
            focusFirstControl();
        }
        // A window manager activates the main window, the one the others belong to, when the
        // book comes back from another program (Alt+Tab, the task bar), and when the window
        // in front is hidden; but the window the program showed last is the one meant to
        // be in front, and comes back there.
        const QPointer<TForm> meant = lastShown;
        const bool meantPending = !lastShownActivated;
        if (this == lastShown)
            lastShownActivated = true;
        const bool shownElsewhere = m_main && meant && meant != this && meant->isVisible();
        // Under X, a page hidden and another shown in one handler: the window manager gives
        // the activation to the main window while the shown page's is still on its way.
        // That is no activation of the title page by anyone, and its handler stays quiet.
        if (shownElsewhere && meantPending)
            return handled;
        // The main window activated by the window manager while another window of the book,
        // still on the screen, had the activation: the student is leaving that window, not
        // coming back to the book. Alt+Tab under openbox and mutter lands on the main window,
        // the only one of the book in their cycle, and so does a click on its title bar's
        // buttons. The activation goes on to the program that was active before the book, and
        // the strip is shown without being activated.
        // Coming back from minimised (the task bar) is no leaving, whatever was active when
        // the book went down.
        const bool restored = std::exchange(m_minimisedSince, false);
        const QWidget *from = m_main && !restored ? desktop::activeBefore(this) : nullptr;
        if (from && from != this && from->isVisible()) {
            desktop::activateOther();
            leavingBook = true;
            emit activated();
            leavingBook = false;
            return handled;
        }
        emit activated();
        if (shownElsewhere)
            meant->Show();
        return handled;
    }
    return QWidget::event(event);
}

void TForm::focusFirstControl()
{
    if (!m_tabStops.isEmpty()) {
        focusStopAfter(-1, true);
        return;
    }
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QWidget *TForm::focusTarget(QWidget *stop) const
{
    if (stop->focusPolicy() & Qt::TabFocus)
        return stop;
    // A container such as a choice group: its own tab stop inside it.
    for (QWidget *w = stop->nextInFocusChain(); stop->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            return w;
    return nullptr;
}

int TForm::stopIndexOf(const QWidget *focused) const
{
    if (!focused)
        return -1;
    for (int i = 0; i < m_tabStops.size(); ++i)
        if (m_tabStops.at(i) == focused || m_tabStops.at(i)->isAncestorOf(focused))
            return i;
    return -1;
}

bool TForm::focusNextPrevChild(bool next)
{
    if (m_tabStops.isEmpty())
        return QWidget::focusNextPrevChild(next);
    return focusStopAfter(stopIndexOf(focusWidget()), next);
}

bool TForm::focusStopAfter(int at, bool next)
{
    const int count = static_cast<int>(m_tabStops.size());
    for (int step = 1; step <= count; ++step) {
        const int i = at < 0 ? (next ? step - 1 : count - step)
                             : ((at + (next ? step : -step)) % count + count) % count;
        QWidget *target = focusTarget(m_tabStops.at(i));
        if (target && target->isVisibleTo(this) && target->isEnabled()) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void TForm::closeEvent(QCloseEvent *event)
{
    // Closing any other window only hides it; closing the main window ends the program.
    event->accept();
    if (m_main) {
        desktop::programEnds();
        QCoreApplication::exit(0);
    }
}
