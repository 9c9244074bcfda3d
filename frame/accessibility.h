#pragma once

class QWidget;
class TLabel;

namespace accessibility {

// Puts our interfaces before the toolkit's. Call once the application object exists (Qt
// asks the factories installed later first) and before any window is made (Qt keeps the
// first interface it made for an object, and a window's declared name asks for one).
void install();

// Gives a window what a screen reader needs, from its declared content alone: every answer
// field, choice group, choice item, check box and panel is named after the texts beside it
// (its row's item text, or its exercise's number and prompt), every verdict label says which
// exercise it judges, and the children are read in the order they were declared, which is
// the page's reading order. Call once the content is built, before controls are raised; the
// names follow once the window's texts are measured: when it is prepared or first shown.
void describe(QWidget *window);

// The window's texts were measured before it was shown (a page a flip away): its controls are
// named now, off the flip that shows it, and a screen reader hears nothing of them until then.
void measured(QWidget *window);

// A verdict was written into a feedback label: a screen reader says it, with its exercise,
// once the event that wrote it is over; also when it is the verdict shown already.
void verdictShown(TLabel *label);

} // namespace accessibility
