#pragma once

// Drives the real book under the offscreen platform: the 64 windows built by the program's
// own start-up, found by their fixed names, worked with real key and mouse events.

#include "frame/form.h"
#include "frame/label.h"

#include <QString>
#include <QTest>

class QWidget;
class TEdit;
class TRadioGroup;

namespace book {

// Initializes the application object and creates Form1 to Form64 (once per process).
void start();
// start(), then what Run does: the title page shown, and on its activation the menu strip,
// which takes the activation.
void startShown();
TForm *form(int n);

// Shows page n as a navigation or the menu does, and waits until it is the active window.
void open(int n);

// A control of page n by its component name; fails the test if there is none.
template <class T = QWidget> T *control(int n, const char *name)
{
    T *w = form(n)->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("page %d has no %s", n, name);
    return w;
}
QString labelText(int n, const char *name);

// Clicks into the field (moving the focus there as a student would), replaces its text
// by typing, and leaves it with Tab (or Shift+Tab).
void fill(TEdit *field, const QString &text);
void typeInto(TEdit *field, const QString &text);
void tab(QWidget *from);
void backtab(QWidget *from);
// Clicks item i of a choice group with the mouse.
void choose(TRadioGroup *group, int item);
// The widget that has the keyboard focus in page n.
QWidget *focused(int n);
// The component a focused widget stands for: a choice group for its items.
QString focusName(QWidget *w);
// Walks page n's tab order with Tab from its control `first` once round and back to it;
// the names met on the way, `first` at both ends.
QStringList walkTabOrder(int n, const QString &first);

} // namespace book
