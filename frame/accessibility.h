#pragma once

#include <functional>

class QWidget;

namespace accessibility {

// Puts our interfaces before the toolkit's. Call once the application object exists (Qt
// asks the factories installed later first) and before any window is made (Qt keeps the
// first interface it made for an object, and a window's declared name asks for one).
void install();

// Gives a window what a screen reader needs beyond the names its content declares: its
// children are read in the order they were declared, which is the page's reading order, and
// its verdicts are said as they are written. Call once the content is built, before
// controls are raised.
void describe(QWidget *window);

// Runs make and returns what it returns, telling a screen reader nothing of what it does.
// Qt tells a listening screen reader of a hidden window's objects as they are made, and the
// screen reader keeps them with the states they have then, not showing: its flat review
// skips them once they are shown. Made unheard, they are met first when shown.
bool unheard(const std::function<bool()> &make);

} // namespace accessibility
