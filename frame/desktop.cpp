#include "frame/desktop.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QWidget>
#include <QWindow>

#ifdef ZUMMARIT_X11
#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QTimer>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

using namespace Qt::StringLiterals;

namespace desktop {

void choosePlatform()
{
    // Under Wayland a compositor places every window where it likes (and Qt draws a frame
    // with minimise and maximise); through XWayland the pages keep their places.
    const bool wayland =
        qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (wayland && !qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#ifdef Q_OS_WIN
    // FreeType lays out and draws the embedded faces as it does on Linux: DirectWrite's
    // advances are wider, and the faces' own tables switch its smoothing off at text sizes.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

void programEnds()
{
#ifdef Q_OS_WASM
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    // The page's closing screen (packaging/web/index.html), with a way to start again.
    EM_ASM(if (typeof zummaritEnded == 'function') zummaritEnded(););
#endif
}

#ifdef ZUMMARIT_X11

namespace {

ToolType toolTypeFor(const QByteArray &windowManager)
{
    // Openbox offers minimise to a utility window and a close button only to a toolbar
    // window. Mutter and kwin draw no frame round a toolbar window, and they and xfwm4 leave
    // it out of Alt+Tab: a utility window is what fits them.
    static constexpr struct
    {
        const char *name;
        ToolType type;
    } table[] = {
        {"Openbox", ToolType::Toolbar},
    };
    for (const auto &row : table)
        if (windowManager == row.name)
            return row.type;
    return ToolType::Utility;
}

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != "xcb"_L1)
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Asks the server once per name.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    static xcb_connection_t *known = nullptr;
    static QHash<QByteArray, xcb_atom_t> atoms;
    if (c != known) {
        known = c;
        atoms.clear();
    }
    const QByteArray key(name);
    if (const auto it = atoms.constFind(key); it != atoms.cend())
        return *it;
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(key.size()), name), nullptr),
        &std::free);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    atoms.insert(key, a);
    return a;
}

// The value of a property of window w, as bytes; empty when it has none.
QByteArray property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->type != type)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// A property's value of 32-bit items (atoms, windows) as a list.
QList<uint32_t> words(const QByteArray &value)
{
    QList<uint32_t> list(value.size() / int(sizeof(uint32_t)));
    if (!list.isEmpty())
        memcpy(list.data(), value.constData(), list.size() * sizeof(uint32_t));
    return list;
}

QByteArray runningWindowManager()
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const QByteArray check =
        property(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() < int(sizeof(xcb_window_t)))
        return {};
    xcb_window_t wm;
    memcpy(&wm, check.constData(), sizeof wm);
    return property(c, wm, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"));
}

// Sends the window manager a request about window w as a pager sends it (source 2), with
// up to two more values.
void askAsPager(xcb_connection_t *c, xcb_window_t w, const char *request, uint32_t first,
                uint32_t second = 0)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = atom(c, request);
    message.data.data32[0] = 2;
    message.data.data32[1] = first;
    message.data.data32[2] = second;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

// Tells of every change of a window's frame extents, and of every move the window manager
// makes, once the events at hand are handled (so that Qt has taken the new geometry).
class FrameWatch final : public QAbstractNativeEventFilter
{
public:
    explicit FrameWatch(xcb_connection_t *c)
        : m_extents(atom(c, "_NET_FRAME_EXTENTS"))
        , m_stacking(atom(c, "_NET_CLIENT_LIST_STACKING"))
        , m_active(atom(c, "_NET_ACTIVE_WINDOW"))
        , m_connection(c)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_changed)
                m_changed();
        });
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (notify->atom == m_extents || notify->atom == m_stacking)
                m_timer.start();
            else if (notify->atom == m_active)
                noteActive(notify->window);
            break;
        }
        case XCB_CONFIGURE_NOTIFY:
            m_timer.start();
            break;
        default:
            break;
        }
        return false;
    }

    std::function<void()> m_changed;
    const xcb_atom_t m_extents;
    // The root window's list of the managed windows, bottom to top.
    const xcb_atom_t m_stacking;
    // The window of another program that was active last.
    xcb_window_t m_other = XCB_NONE;

    // The active window now, and the one before it, as the window manager records them.
    std::pair<xcb_window_t, xcb_window_t> activeNow()
    {
        // The notice of the latest change may still be on its way.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        noteActive(root);
        return {m_current, m_previous};
    }

    static QWidget *ours(xcb_window_t id)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->internalWinId() && xcb_window_t(w->internalWinId()) == id)
                return w;
        return nullptr;
    }

private:
    // The root window's record of the active window changed (Qt watches the root's
    // properties). None in between (a window manager may pass through it) is no change.
    void noteActive(xcb_window_t root)
    {
        const QByteArray value = property(m_connection, root, m_active, XCB_ATOM_WINDOW);
        if (value.size() < int(sizeof(xcb_window_t)))
            return;
        xcb_window_t active;
        memcpy(&active, value.constData(), sizeof active);
        if (active == XCB_NONE || active == m_current)
            return;
        m_previous = std::exchange(m_current, active);
        if (!ours(active))
            m_other = active;
    }

    xcb_window_t m_current = XCB_NONE;
    xcb_window_t m_previous = XCB_NONE;
    const xcb_atom_t m_active;
    xcb_connection_t *const m_connection;
    QTimer m_timer;
};

std::unique_ptr<FrameWatch> watch;

} // namespace

ToolType toolType()
{
    static const ToolType type = toolTypeFor(runningWindowManager());
    return type;
}

void skipTaskBar(QWidget *w)
{
    xcb_connection_t *c = connection();
    if (!c || !w->internalWinId())
        return;
    // A window manager clears the state of a window it withdraws; Qt keeps what it finds
    // there when it maps the window again.
    const auto window = static_cast<xcb_window_t>(w->internalWinId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    QList<xcb_atom_t> atoms = words(property(c, window, state, XCB_ATOM_ATOM));
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = atom(c, name);
        if (!atoms.contains(a))
            atoms.append(a);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.constData());
}

QWidget *activeBefore(const QWidget *w)
{
    if (!connection() || !watch || !w->internalWinId())
        return nullptr;
    const auto [current, previous] = watch->activeNow();
    // A window manager may give the focus before it records the new active window.
    return FrameWatch::ours(current == xcb_window_t(w->internalWinId()) ? previous : current);
}

void takeActivation(QWidget *w)
{
    if (connection() && QApplication::activeWindow() != w)
        QApplication::setActiveWindow(w);
}

bool activateOther()
{
    xcb_connection_t *c = connection();
    if (!c || !watch || watch->m_other == XCB_NONE)
        return false;
    // As a pager asks: the window manager does it, whatever the focus it keeps.
    askAsPager(c, watch->m_other, "_NET_ACTIVE_WINDOW", XCB_CURRENT_TIME);
    return true;
}

QMargins frameExtents(const QWidget *w)
{
    xcb_connection_t *c = connection();
    if (!c || !w->internalWinId())
        return {};
    const QByteArray value = property(c, static_cast<xcb_window_t>(w->internalWinId()),
                                      atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (value.size() != 4 * int(sizeof(uint32_t)))
        return {};
    uint32_t e[4]; // left, right, top, bottom
    memcpy(e, value.constData(), sizeof e);
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

bool stackedAbove(const QWidget *a, const QWidget *b)
{
    xcb_connection_t *c = connection();
    if (!c || !a->internalWinId() || !b->internalWinId())
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const QList<xcb_window_t> stacking =
        words(property(c, root, atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW));
    const auto above = stacking.indexOf(xcb_window_t(a->internalWinId()));
    const auto below = stacking.indexOf(xcb_window_t(b->internalWinId()));
    return above >= 0 && below >= 0 && above > below;
}

void raiseAbove(QWidget *w, const QWidget *other)
{
    xcb_connection_t *c = connection();
    if (!c || !w->internalWinId() || !other->internalWinId())
        return;
    // As a pager asks: kwin leaves a window's own raise request (Qt's raise()) unheeded
    // right after a click on the title bar of another window of the program.
    askAsPager(c, xcb_window_t(w->internalWinId()), "_NET_RESTACK_WINDOW",
               xcb_window_t(other->internalWinId()), XCB_STACK_MODE_ABOVE);
}

void watchFrames(std::function<void()> changed)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    if (!watch) {
        watch = std::make_unique<FrameWatch>(c);
        qApp->installNativeEventFilter(watch.get());
        // The root window's properties too (the active window), added to what Qt selects.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr),
            &std::free);
        const uint32_t mask =
            (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    }
    watch->m_changed = std::move(changed);
}

#else

void skipTaskBar(QWidget *) {}

// No record of the window manager's is read here: the main window's activation always brings
// the book back.
QWidget *activeBefore(const QWidget *)
{
    return nullptr;
}

void takeActivation(QWidget *) {}

bool activateOther()
{
    return false;
}

ToolType toolType()
{
    return ToolType::Utility;
}

// Windows keeps a window where it is put, and the pages are put clear of the strip.
bool stackedAbove(const QWidget *, const QWidget *)
{
    return false;
}

void raiseAbove(QWidget *w, const QWidget *)
{
    w->raise();
}

// Where Qt draws or asks for the frames itself (Windows), it knows their sizes.
QMargins frameExtents(const QWidget *w)
{
    const QWindow *window = w->windowHandle();
    return window && w->isVisible() ? window->frameMargins() : QMargins();
}

namespace {

// Frames are known once a window is shown: look again after each first showing.
class ShowWatch final : public QObject
{
public:
    std::function<void()> m_changed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow() && m_changed)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_changed();
                },
                Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void watchFrames(std::function<void()> changed)
{
    static ShowWatch *watch = nullptr;
    if (!watch) {
        watch = new ShowWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
    }
    watch->m_changed = std::move(changed);
}

#endif

} // namespace desktop
