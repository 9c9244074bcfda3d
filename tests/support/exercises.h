#pragma once

// The book's 44 exercises as a table, written down from the book's own description of each
// exercise (its controls, keys, flags and feedback label), independently of the pages' code.
// tst_exercises runs every row through the same cases; the look test and the reliability
// runs answer the exercises from it.

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace exercises {

enum class Kind {
    Choice,         // one choice group, one key item
    TextMatch,      // one field, its own verdict when it is left
    Grouped,        // several fields, one verdict when the closing field is left
    NumberList,     // six fields read as whole numbers whenever one of them is left
    NumberOnChange, // one field read as a whole number on every change of its text
    CheckBoxes,     // six boxes, judged by a click on the panel that holds them
};

inline const QColor navy{0, 0, 128};
inline const QColor black{0, 0, 0};

struct Field
{
    QString name;
    QStringList accepted; // the first is the answer the tests type
    QColor colour;
    QStringList mistakes = {}; // answers a student may well give instead, each wrong
};

struct Exercise
{
    int page;
    QString number; // "2.4"
    Kind kind;
    QString label; // the feedback label
    QPoint labelAt;

    // Choice: the group, its key item and that item's text, and how many items it has.
    QString group = {};
    int key = -1;
    QString keyText = {};
    int items = 0;
    // Pages 6 and 10: one handler judges every such group of the page at each change.
    bool sharedHandler = false;

    // Text match, grouped fields, number match: the fields in tab order, the closing one last.
    QList<Field> fields = {};
    // The score flags' letter: "N" or "M"; empty where a check keeps none. For the reader
    // only: the flags are private to their page, so the tests judge them by the verdicts.
    QString flags = {};

    // Check-box pattern: the boxes that must be ticked, of CheckBox1 to CheckBox6.
    QList<int> ticked = {};

    QString closing() const { return fields.isEmpty() ? QString() : fields.last().name; }
    // A text this field does not accept: the answer with a digit too many.
    static QString wrongFor(const Field &f) { return f.accepted.first() + u'0'; }
    // Every wrong text the tests try in the field: wrongFor() and the mistakes.
    static QStringList wrongTexts(const Field &f) { return QStringList{wrongFor(f)} + f.mistakes; }
};

// Every exercise, in page and number order.
const QList<Exercise> &all();
QList<Exercise> onPage(int page);
// The pages that hold exercises, in number order.
QList<int> pages();
// The page's controls in tab order, as the book gives them.
QStringList tabOrder(int page);

// Where a click on page 28's panel lands on free surface, between the rows of fragments.
QPoint freePanelSpot();

// Answers one exercise on its page (which must be in front) with real keys and clicks: every
// field typed in tab order and left with Tab, the key item clicked, the pattern's boxes
// ticked and the panel clicked. With `wrongField` >= 0 that field (or, for a choice, another
// item; for the boxes, also a box that must stay unticked) is answered wrong instead.
void answer(const Exercise &e, int wrongField = -1);

} // namespace exercises
