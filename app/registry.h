#pragma once

// Creates the windows of the book, Form1 to the last, strictly in the order of their numbers
// (the first, the title page, becomes the main window), then wires the reading order between
// them. The page list is kept in pages/CMakeLists.txt.
void CreateForms();
// The same in two steps, as the program starts: the title page alone, then (once it is on the
// screen) windows 2 to the last, in order, and the wiring.
void CreateTitlePage();
void CreateOtherForms();
