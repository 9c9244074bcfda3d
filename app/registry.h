#pragma once

// Creates the windows of the book, Form1 to the last, strictly in the order of their numbers
// (the first, the title page, becomes the main window), then wires the reading order between
// them. The page list is kept in pages/CMakeLists.txt.
void CreateForms();
// The same in steps, as the program starts: the title page alone, then each call the next
// window, the wiring with the last; false once they all exist.
void CreateTitlePage();
bool CreateNextForm();
