#pragma once

// Drives the real book under the offscreen platform: the windows built by the program's
// own start-up, found by their fixed names, worked with real key and mouse events.
//
// Every test case gets a book of its own: a test class calls start() in init() and stop()
// in cleanup(), so no case depends on another having run first.

#include "frame/form.h"
#include "frame/label.h"
#include "pages/pagelist.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>

class QWidget;
class TCheckBox;
class TEdit;
class TRadioGroup;

namespace book {

// The two verdicts a feedback label shows.
extern const QString right; // "верно"
extern const QString wrong; // "не верно"

// Initializes the application object and builds every window anew, as start-up does.
void start();
// Destroys the windows, and any stand-in control handed out for a missing one.
void stop();
// start(), then what Run does: the title page shown, and on its activation the menu strip,
// which takes the activation.
void startShown();
TForm *form(int n);

// Shows page n as the menu does, and waits until it is the active window.
void open(int n);
// Waits until w is the active window. (For Qt every window of the book counts as active
// while any of them is, the title page being the others' parent.)
bool waitActive(QWidget *w);

namespace detail {
QWidget *find(int n, const QString &name);
// Fails the running test; control() then hands out a detached stand-in, so that the case
// ends with its failure instead of a crash that would take every other case with it.
void failMissing(int n, const QString &name);
void keep(QWidget *standIn);
} // namespace detail

// A control of page n by its component name; fails the test if the page has none.
template <class T = QWidget> T *control(int n, const QString &name)
{
    if (T *w = qobject_cast<T *>(detail::find(n, name)))
        return w;
    detail::failMissing(n, name);
    T *standIn = new T();
    detail::keep(standIn);
    return standIn;
}
template <class T = QWidget> T *control(int n, const char *name)
{
    return control<T>(n, QString::fromLatin1(name));
}
// EditI, RadioGroupI, CheckBoxI of page n.
TEdit *field(int n, int i);
TRadioGroup *group(int n, int i);
TCheckBox *box(int n, int i);
QString labelText(int n, const char *name);
// The texts of the named labels of page n, in the order given.
QStringList verdicts(int n, const QStringList &labels);

// Clicks into the field (moving the focus there as a student would), replaces its text
// by typing, and leaves it with Tab (or Shift+Tab).
void fill(TEdit *field, const QString &text);
// fill() for each text in turn, into EditFirst, EditFirst+1, … of page n.
void fillFields(int n, int first, const QStringList &texts);
void typeInto(TEdit *field, const QString &text);
// Types the text key by key into the widget, wherever the focus is.
void keys(QWidget *to, const QString &text);
void tab(QWidget *from);
void backtab(QWidget *from);
// Clicks item i of a choice group with the mouse.
void choose(TRadioGroup *group, int item);
// Clicks a check box with the mouse.
void tick(TCheckBox *box);
// Answers a grouped exercise of page n: fills EditFirst, EditFirst+1, … with texts in tab
// order; then, when retyped > 0, retypes that field and leaves it; then, when closeAgain,
// leaves the closing field (the last one filled) once more with its text.
void answerGroup(int n, int first, const QStringList &texts, int retyped = 0,
                 const QString &retypedText = {}, bool closeAgain = false);
// Clicks the items of choice group `group` of page n in turn, then presses the Down arrow
// `down` times; returns what the feedback labels `labels` of the page show afterwards.
QStringList answerChoices(int n, int group, const QList<int> &items, int down,
                          const QStringList &labels);
// What `count` feedback labels show when only the exercise numbered `which` (from 1) was
// answered: its verdict in its own label, the others still empty.
QStringList onlyVerdict(int count, int which, const QString &verdict);

// Clicks Button1 (Back) or Button2 (Forward) of page `from` with the mouse, checks that the
// page was hidden, and waits until page `to` is the active window; fails the test if not.
void navigate(int from, const char *button, int to);
// The windows now visible, in number order.
QList<int> visiblePages();
// The number of the active window, 0 if none of the book's is.
int activePage();
// Hides every content page (the title page and the menu strip stay).
void hideAllPages();

// What a page shows the student: every field's and label's text, every choice and every
// tick, by component name.
using Contents = QMap<QString, QString>;
Contents contents(const TForm *page);

// The widget that has the keyboard focus in page n.
QWidget *focused(int n);
// The component a focused widget stands for: a choice group for its items.
QString focusName(QWidget *w);
// Walks page n's tab order with Tab from its control `first` once round and back to it;
// the names met on the way, `first` at both ends.
QStringList walkTabOrder(int n, const QString &first);

} // namespace book
