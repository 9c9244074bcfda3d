#pragma once

#include "frame/textstyle.h"

#include <QPalette>

class QWidget;

// The floor program's windows, written by floor.py from the pages' declarations.
namespace floorwindows {

// Window n (1 to 64), hidden; null past the last.
QWidget *make(int n);

// What a plain Qt program sets on its widgets for the book's styles.
void whitePage(QWidget *window);
void styleFont(QWidget *w, TextStyle style);
void styleColour(QWidget *w, TextStyle style, bool navy, QPalette::ColorRole role);

} // namespace floorwindows
