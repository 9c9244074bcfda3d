#pragma once

// The book's reading order, in one place: for every window its Back and Forward targets and
// its chapter, and the contents menu's entries. The pages carry no navigation of their own.

#include "pages/pagelist.h"

#include <QString>

#include <array>

namespace navigation {

// A Back or Forward target: a page number, or one of these.
inline constexpr int NoButton = 0;      // the page has no such button
inline constexpr int ShowsNothing = -1; // the button hides its page and shows nothing

struct Page
{
    int number;
    int chapter; // 1 to 11; 0 for the title page, the menu strip and the bibliography
    int back;
    int forward;
};

struct MenuEntry
{
    const char *item; // the menu strip's action, by component name
    int page;
};

extern const std::array<Page, pagelist::count> pages; // windows 1 to count, in order
extern const std::array<MenuEntry, 12> menu; // the "Содержание" list, top to bottom

// Where a page stands in the book, «Глава 9, страница 8 из 9»: its chapter and its place in
// the chapter's chain of Forward buttons; empty for a window in no chapter.
QString place(int number);

// Binds every page's Button1 and Button2 and every menu entry to the table. Called once,
// after every window exists.
void wire();

} // namespace navigation
