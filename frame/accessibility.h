#pragma once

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

} // namespace accessibility
