#include "frame/form.h"

#include "frame/accessibility.h"
#include "frame/desktop.h"
#include "frame/image.h"
#include "frame/label.h"
#include "frame/panel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>

namespace {
constexpr Qt::WindowFlags kBorder =
    Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
} // namespace

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Tool | kBorder)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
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
    // among themselves both kinds keep that order. Over a copy: raise() reorders the list.
    const QObjectList children = container->children();
    for (QObject *child : children) {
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
    emit showRequested();
}

void TForm::bringUp()
{
    // A window manager that takes its frame away from a hidden window may leave the window
    // where the frame was; it comes back at its place.
    if (isHidden())
        setGeometry(m_place);
    // Not show(): a platform that shows a normal window full-screen by default (a browser's)
    // would take the main window's declared size and border away.
    setVisible(true);
    raise();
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
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QWidget::event(event);
        if (!m_activatedBefore) {
            m_activatedBefore = true;
            // Whatever Qt picked from its focus chain, the first control in tab order it is.
            focusFirstControl();
        }
        emit windowActivated();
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
