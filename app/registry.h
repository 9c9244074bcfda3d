#pragma once

// Creates the 64 windows of the book, Form1 to Form64, strictly in this order (the first,
// the title page, becomes the main window), then wires the reading order between them.
void CreateForms();
