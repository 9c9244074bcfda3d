#pragma once

#include <QColor>
#include <QFont>

// The named text styles of the pages, with the rarer forms some pages use.
enum class TextStyle {
    Prose,      // Times New Roman 16, regular
    Heading,    // Arial Narrow 21, bold italic, navy: the chapter heading band
    Number,     // Times New Roman 17, bold: number labels, section headings, set-apart code
    Code,       // Times New Roman 16, bold: bold terms, sub-headings, listings
    Item,       // Times New Roman 16, regular; navy or black by row
    Feedback,   // Times New Roman 16, bold italic, maroon: verdicts
    Button,     // Times New Roman 16, bold italic
    Field,      // Times New Roman 13, regular: answer fields
    Choice,     // Times New Roman 16, regular: choice groups
    Fragment17, // Times New Roman 17, regular
    Code15,     // Times New Roman 15, bold
    TitleLine,  // Times New Roman 19, regular: the title page's lines
    Title,      // Arial 37, bold italic, navy: the book's title
    Default,    // the toolkit's default font
};

namespace textstyle {

inline const QColor navy{0, 0, 128};
inline const QColor maroon{128, 0, 0};
inline const QColor black{0, 0, 0};

// Family names the program resolves to its embedded faces (see registerFonts).
inline constexpr char16_t serifFamily[] = u"Zummarit Serif";        // Times New Roman metrics
inline constexpr char16_t sansFamily[] = u"Zummarit Sans";          // Arial metrics
inline constexpr char16_t narrowFamily[] = u"Zummarit Sans Narrow"; // Arial Narrow metrics

// The style's font, one shared by all its widgets (the toolkit's default is read anew).
QFont font(TextStyle style);
QColor colour(TextStyle style, bool navy);
// From one line's top to the next in a text of several lines; 0 where the font's own
// line spacing holds.
int linePitch(TextStyle style);

// Registers the embedded faces and makes the default font one of them, so that the
// layout is the same on every machine. Call once, after the QApplication exists.
void registerFonts();

} // namespace textstyle
