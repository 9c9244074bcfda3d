#pragma once

#include <QMargins>

#include <functional>

class QWidget;

// What the desktop the book runs on asks of it: the platform Qt runs on, the X window type
// a tool window declares, and the frames the window manager draws around the windows.
namespace desktop {

// On a Wayland session that also offers X (XWayland), the book runs through X, where its
// windows stand where they ask to; a platform the user names is kept. Call it before the
// QApplication is made.
void choosePlatform();

enum class ToolType { Utility, Toolbar };
// The X window type that gives a tool window the title bar with its caption and a close
// button only, under the running window manager (read from one small table).
ToolType toolType();

// Asks task bars and pagers to leave window w out; call it before w is mapped.
void skipTaskBar(QWidget *w);

// The window of the program that the window manager had made the active one just before it
// made w active; null when that was another program's (or none is known in this build).
QWidget *activeBefore(const QWidget *w);

// Makes w Qt's active window now, where the window manager may say so only later (X: a
// click on a window's menu bar, answered once its list is open). Elsewhere the system's
// word comes at once, and Qt's own idea of the active window is left alone.
void takeActivation(QWidget *w);

// Asks the window manager to activate the window of another program that was active last
// before the book; false when there is none known (or no such request in this build).
bool activateOther();

// The frame the window manager has drawn round window w, empty while it has drawn none.
QMargins frameExtents(const QWidget *w);
// Whether the window manager stacks window a above window b, both shown; false where it
// does not say (no window manager's list, or a build without X).
bool stackedAbove(const QWidget *a, const QWidget *b);
// Asks the window manager to stack window w directly above window other.
void raiseAbove(QWidget *w, const QWidget *other);
// Calls changed() after the window manager framed, moved or restacked one of the program's
// windows; in a build without X (Windows), after a window was shown.
void watchFrames(std::function<void()> changed);

// Called when the main window closes, before the event loop is told to end. A program in a
// browser has no process to end: its windows go, and the web page it runs in takes over.
void programEnds();

} // namespace desktop
