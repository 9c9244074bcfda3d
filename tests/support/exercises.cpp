/*
 * Keeps the answer key of the book's exercises as one table and answers any of them with real
 * clicks and keys. The table is built on the first call of all(); onPage() and pages() read it
 * from there, while tabOrder() holds the expected focus order of each page separately. answer()
 * picks the input by the exercise's kind: a click on a choice item, clicks on check boxes and
 * their panel, or texts typed from field to field with Tab. The field exercises therefore depend
 * on the table listing their fields in the page's tab order.
 */
#include "tests/support/exercises.h"

#include "frame/checkbox.h"
#include "frame/edit.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"
#include "tests/support/book.h"

#include <QApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace exercises {

namespace {

// The order of `accepted` matters: answer() types the first entry as the right answer. Mistakes
// may be left out, as for fields whose wrong text needs no special case.
Field f(const QString &name, const QStringList &accepted, const QColor &colour,
        const QStringList &mistakes = {})
{
    return {name, accepted, colour, mistakes};
}

// `key` counts the items from 0 and must be below `items`, since answer() steps from it to a
// neighbouring item to answer wrongly. `group` is the number in the component's name: 2 gives
// RadioGroup2. `shared` is set where one handler serves several groups, as on pages 6 and 10.
Exercise choice(int page, const QString &number, int group, int key, const QString &keyText,
                int items, const QString &label, QPoint at, bool shared = false)
{
    Exercise e{page, number, Kind::Choice, label, at};
    e.group = u"RadioGroup%1"_s.arg(group);
    e.key = key;
    e.keyText = keyText;
    e.items = items;
    e.sharedHandler = shared;
    return e;
}

// `list` must follow the order in which Tab visits the fields, because answer() clicks only the
// first and tabs to the rest. `flags` is empty except for grouped exercises; where a page has two
// of those, as page 11 does, their letters differ.
Exercise fields(int page, const QString &number, Kind kind, const QString &flags,
                const QList<Field> &list, const QString &label, QPoint at)
{
    Exercise e{page, number, kind, label, at};
    e.fields = list;
    e.flags = flags;
    return e;
}

// For "real" this gives real, Real and REAL; other mixtures of case are not accepted, and rEAL
// stands among the mistakes of exercise 2.4. `lower` must not be empty, as its first letter is
// overwritten.
QStringList spellings(const QString &lower)
{
    QString capital = lower;
    capital[0] = capital[0].toUpper();
    return {lower, capital, lower.toUpper()};
}

QList<Exercise> build()
{
    const Kind G = Kind::Grouped;
    const QColor n = navy;
    const QColor b = black;
    return {
        // Page 3.
        choice(3, u"1.1"_s, 1, 1, u"  var m, n:real;"_s, 4, u"Label15"_s, {312, 104}),
        fields(3, u"1.2"_s, Kind::NumberList, QString(),
               {f(u"Edit1"_s, {u"4"_s}, n, {u"1"_s}), f(u"Edit2"_s, {u"6"_s}, b),
                f(u"Edit3"_s, {u"1"_s}, n, {u"2"_s}), f(u"Edit4"_s, {u"3"_s}, b),
                f(u"Edit5"_s, {u"5"_s}, n), f(u"Edit6"_s, {u"2"_s}, b, {u"6"_s})},
               u"Label16"_s, {391, 320}),
        fields(3, u"1.3"_s, Kind::NumberOnChange, QString(),
               {f(u"Edit7"_s, {u"1"_s}, b, {u"2"_s, u"0"_s})}, u"Label3"_s, {586, 488}),
        // Page 6: one handler for the three groups.
        choice(6, u"2.1"_s, 1, 2, u"  2/5"_s, 4, u"Label3"_s, {224, 96}, true),
        choice(6, u"2.2"_s, 2, 3, u"  byte"_s, 4, u"Label6"_s, {240, 280}, true),
        choice(6, u"2.3"_s, 3, 0, u"  const m=3; n=5;"_s, 4, u"Label9"_s, {288, 464}, true),
        // Page 7: three spellings of each type name; single only in the first row.
        fields(7, u"2.4"_s, G, u"N"_s,
               {f(u"Edit1"_s, spellings(u"real"_s) + spellings(u"single"_s), n,
                  {u"rEAL"_s, u"real "_s, u"double"_s}),
                f(u"Edit2"_s, spellings(u"char"_s), b, {u"\u0441har"_s, u"string"_s}),
                f(u"Edit3"_s, spellings(u"integer"_s), n, {u"integer "_s, u"word"_s}),
                f(u"Edit4"_s, spellings(u"boolean"_s), b, {u"bool"_s}),
                f(u"Edit5"_s, spellings(u"byte"_s), n, {u" byte"_s, u"shortint"_s}),
                f(u"Edit6"_s, spellings(u"real"_s), b, {u"single"_s, u"r\u0435al"_s})},
               u"Label1"_s, {488, 136}),
        choice(7, u"2.5"_s, 1, 1, u"  разным типам данных"_s, 2, u"Label2"_s, {488, 360}),
        // Page 10: one handler for the two groups.
        fields(10, u"3.1"_s, G, u"N"_s,
               {f(u"Edit1"_s, {u"3"_s}, n, {u"1"_s, u"3 "_s}), f(u"Edit2"_s, {u"2"_s}, b),
                f(u"Edit3"_s, {u"1"_s}, n, {u"01"_s, u"3"_s}), f(u"Edit4"_s, {u"4"_s}, b)},
               u"Label5"_s, {488, 112}),
        choice(10, u"3.2"_s, 1, 2, u"  mod"_s, 4, u"Label6"_s, {232, 296}, true),
        choice(10, u"3.3"_s, 2, 3, u"  true"_s, 4, u"Label13"_s, {232, 464}, true),
        // Page 11: 10/2*5 and sqrt(16)-sqr(2) are reals, so their real forms count too.
        fields(11, u"3.4"_s, G, u"N"_s,
               {f(u"Edit1"_s, {u"3"_s}, n, {u"2.75"_s}), f(u"Edit2"_s, {u"6"_s}, b),
                f(u"Edit3"_s, {u"25"_s, u"25.0"_s}, n, {u"25,0"_s, u"25.00"_s}),
                f(u"Edit4"_s, {u"4"_s}, b, {u"4.0"_s, u"5"_s}),
                f(u"Edit5"_s, {u"4.56"_s}, n, {u"4,56"_s, u"4.560"_s, u"3.56"_s}),
                f(u"Edit6"_s, {u"0"_s, u"0.0"_s}, b, {u"0.00"_s})},
               u"Label4"_s, {432, 144}),
        fields(11, u"3.5"_s, G, u"M"_s,
               {f(u"Edit7"_s, {u"0"_s}, n, {u"false"_s, u"1"_s}), f(u"Edit8"_s, {u"0"_s}, b, {u"1"_s}),
                f(u"Edit9"_s, {u"1"_s}, n, {u"true"_s}), f(u"Edit10"_s, {u"1"_s}, b),
                f(u"Edit11"_s, {u"1"_s}, n), f(u"Edit12"_s, {u"0"_s}, b, {u"0.0"_s, u"1"_s})},
               u"Label6"_s, {432, 416}),
        // Page 14.
        choice(14, u"4.1"_s, 1, 3, u"  d+3:=d;"_s, 4, u"Label11"_s, {272, 96}),
        fields(14, u"4.2"_s, G, u"N"_s,
               {f(u"Edit2"_s, {u"75"_s}, b, {u"57"_s, u"7 5"_s}),
                f(u"Edit3"_s, {u"3.5"_s}, b, {u"3,5"_s, u"3.50"_s}),
                f(u"Edit4"_s, {u"8"_s}, b, {u"8.0"_s, u"4"_s}),
                f(u"Edit5"_s, {u"19"_s}, b, {u"8"_s, u"118"_s})},
               u"Label12"_s, {680, 264}),
        choice(14, u"4.3"_s, 2, 0, u"  значение выражения: 4.14"_s, 4, u"Label13"_s, {464, 488}),
        // Page 16.
        choice(16, u"5.1"_s, 1, 2, u"  writeln('площадь треугольника ',s:4:2);"_s, 4,
               u"Label3"_s, {651, 128}),
        choice(16, u"5.2"_s, 2, 0, u"  в столбик"_s, 3, u"Label6"_s, {430, 306}),
        fields(16, u"5.3"_s, G, u"N"_s,
               {f(u"Edit1"_s, {u"3"_s}, n, {u"1"_s, u" 3"_s, u"3 "_s, u"3."_s}),
                f(u"Edit2"_s, {u"1"_s}, b, {u"2"_s}), f(u"Edit3"_s, {u"2"_s}, n, {u"3"_s})},
               u"Label12"_s, {616, 440}),
        // Page 23.
        choice(23, u"6.1"_s, 1, 3,
               u"  4.  if <Логическое условие (выражение)> then <Оператор 1> else <Оператор 2> "_s,
               4, u"Label14"_s, {752, 96}),
        fields(23, u"6.2"_s, Kind::TextMatch, QString(),
               {f(u"Edit2"_s, {u"3"_s}, b, {u"3 "_s, u" 3"_s, u"4"_s, u"три"_s, QString()})},
               u"Label15"_s, {752, 196}),
        fields(23, u"6.3"_s, G, u"N"_s,
               {f(u"Edit3"_s, {u"7"_s}, b, {u"5"_s}), f(u"Edit4"_s, {u"9"_s}, b, {u"27"_s}),
                f(u"Edit5"_s, {u"2"_s}, b, {u"-2"_s, u"8"_s}),
                f(u"Edit6"_s, {u"116"_s}, b, {u"290"_s, u"116 "_s})},
               u"Label16"_s, {752, 280}),
        choice(23, u"6.4"_s, 2, 2, u"  or"_s, 3, u"Label17"_s, {752, 504}),
        // Page 28: a box counts while it is ticked, so a box clicked twice counts as never
        // clicked.
        choice(28, u"7.1"_s, 1, 3, u"real"_s, 4, u"Label3"_s, {264, 96}),
        [] {
            // Built by hand because it has neither a choice group nor fields, so neither helper
            // fits.
            Exercise e{28, u"7.2"_s, Kind::CheckBoxes, u"Label6"_s, {688, 192}};
            e.flags = u"N"_s;
            // Numbers of the boxes to tick, counted from 1 as in their names: CheckBox2, CheckBox3
            // and CheckBox5.
            e.ticked = {2, 3, 5};
            return e;
        }(),
        // Page 36.
        choice(36, u"8.1"_s, 1, 2, u"real"_s, 4, u"Label7"_s, {238, 96}),
        choice(36, u"8.2"_s, 2, 0, u"while условие do оператор;"_s, 4, u"Label8"_s, {352, 280}),
        choice(36, u"8.3"_s, 3, 2, u"выполняется пока условие не станет истинным;"_s, 4,
               u"Label9"_s, {488, 464}),
        // Page 37.
        fields(37, u"8.4"_s, G, u"N"_s,
               {f(u"Edit1"_s, {u"3"_s}, n, {u"2"_s}), f(u"Edit2"_s, {u"4"_s}, b, {u"5"_s}),
                f(u"Edit3"_s, {u"0"_s}, n, {u"11"_s, u"0 "_s}),
                f(u"Edit4"_s, {u"1"_s}, b, {u"0"_s, u"один"_s}),
                f(u"Edit5"_s, {u"0"_s}, n, {u" 0"_s, u"\u041E"_s})},
               u"Label3"_s, {576, 108}),
        fields(37, u"8.5"_s, G, u"M"_s,
               {f(u"Edit6"_s, {u"12"_s}, b, {u"6"_s}), f(u"Edit7"_s, {u"5"_s}, n, {u"5.0"_s}),
                f(u"Edit8"_s, {u"17"_s}, n, {u"9"_s}), f(u"Edit9"_s, {u"21"_s}, b, {u"-4"_s}),
                f(u"Edit10"_s, {u"6"_s}, b, {u"20"_s}), f(u"Edit11"_s, {u"4"_s}, n, {u"4 "_s})},
               u"Label6"_s, {640, 384}),
        // Page 45.
        choice(45, u"9.1"_s, 1, 0, u"порядковый номер элемента массива"_s, 4, u"Label7"_s,
               {462, 96}),
        choice(45, u"9.2"_s, 2, 1, u"2.5, 8.3, 2.99, 10.52"_s, 4, u"Label10"_s, {368, 280}),
        choice(45, u"9.3"_s, 3, 2, u"находится во 2 строке, в 7 столбце, его значение равно 2.5"_s,
               4, u"Label11"_s, {544, 472}),
        // Page 46: the fields of 9.5 in number order, which is not their order on the page.
        fields(46, u"9.4"_s, G, u"N"_s,
               {f(u"Edit1"_s, {u"14"_s}, n, {u" 14"_s, u"14 "_s, u"14.0"_s}),
                f(u"Edit2"_s, {u"6"_s}, b, {u"3"_s}), f(u"Edit3"_s, {u"5"_s}, n, {u"10"_s})},
               u"Label7"_s, {712, 103}),
        fields(46, u"9.5"_s, G, u"M"_s,
               {f(u"Edit4"_s, {u"5"_s}, b, {u"0"_s}), f(u"Edit5"_s, {u"15"_s}, n, {u"65"_s}),
                f(u"Edit6"_s, {u"65"_s}, n, {u"55"_s, u"15"_s}), f(u"Edit7"_s, {u"1"_s}, b),
                f(u"Edit8"_s, {u"0"_s}, b, {u"1"_s}), f(u"Edit9"_s, {u"8"_s}, n, {u"80"_s, u"8 "_s})},
               u"Label8"_s, {712, 392}),
        // Page 53.
        choice(53, u"10.1"_s, 1, 1, u"  подпрограмму-процедуру"_s, 4, u"Label7"_s, {593, 96}),
        choice(53, u"10.2"_s, 2, 2, u"  function trial (x, y: integer): integer;"_s, 4,
               u"Label8"_s, {432, 272}),
        choice(53, u"10.3"_s, 3, 3, u"  m, n, pr"_s, 4, u"Label9"_s, {456, 488}),
        // Page 54.
        fields(54, u"10.4"_s, G, u"M"_s,
               {f(u"Edit4"_s, {u"10"_s}, b), f(u"Edit5"_s, {u"115"_s}, n, {u"89"_s}),
                f(u"Edit6"_s, {u"48"_s}, n, {u"14"_s}),
                f(u"Edit7"_s, {u"3.3"_s}, b, {u"3,3"_s, u" 3.3"_s, u"0.3"_s}),
                f(u"Edit8"_s, {u"52"_s}, b, {u"25"_s}), f(u"Edit9"_s, {u"5.5"_s}, n, {u"5.50"_s})},
               u"Label1"_s, {696, 24}),
        // Page 61.
        choice(61, u"11.1"_s, 1, 1, u"  s: string[10];"_s, 4, u"Label7"_s, {593, 96}),
        choice(61, u"11.2"_s, 2, 2, u"  delete(s,1,2); delete(s,7,3);"_s, 4, u"Label8"_s,
               {432, 272}),
        choice(61, u"11.3"_s, 3, 0, u"  delete(s,2,5); insert(s1,s,2);"_s, 4, u"Label9"_s,
               {456, 488}),
        // Page 62: the keys of Edit6 to Edit9 are Cyrillic; look-alike Latin letters are wrong.
        fields(62, u"11.4"_s, G, u"N"_s,
               {f(u"Edit1"_s, {u"<"_s}, n, {u"="_s, u">"_s}), f(u"Edit2"_s, {u">"_s}, b, {u" >"_s}),
                f(u"Edit3"_s, {u"<"_s}, n, {u"< "_s, u">"_s})},
               u"Label3"_s, {392, 99}),
        fields(62, u"11.5"_s, G, u"M"_s,
               {f(u"Edit4"_s, {u"10"_s}, b, {u"11"_s}), f(u"Edit5"_s, {u"4"_s}, n, {u"5"_s}),
                f(u"Edit6"_s, {u"аеж"_s}, n, {u"АЕЖ"_s, u"а\u0065ж"_s}),
                f(u"Edit7"_s, {u"КРНДШ"_s}, b, {u"крндш"_s, u"\u004B\u0050\u0048ДШ"_s}),
                f(u"Edit8"_s, {u"ВГ"_s}, b, {u"\u0042Г"_s, u"'ВГ'"_s}),
                f(u"Edit9"_s, {u"ЛОДИ"_s}, n, {u"лоди"_s, u"ЛОСИПЕДИСТ"_s})},
               u"Label8"_s, {768, 328}),
    };
}

// Both ends are included: Edit from 4 to 9 gives six names, Edit4 to Edit9. A `last` below `first`
// gives an empty list.
QStringList names(const QString &kind, int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i)
        list << kind + QString::number(i);
    return list;
}

const QStringList buttons{u"Button1"_s, u"Button2"_s};

} // namespace

// The table is made once and lives until the program ends, so references into it stay valid.
const QList<Exercise> &all()
{
    static const QList<Exercise> table = build();
    return table;
}

QList<Exercise> onPage(int page)
{
    QList<Exercise> list;
    for (const Exercise &e : all())
        if (e.page == page)
            list << e;
    return list;
}

// Each page once, in the order of its first row in the table; page 3, with three exercises,
// appears a single time.
QList<int> pages()
{
    QList<int> list;
    for (const Exercise &e : all())
        if (!list.contains(e.page))
            list << e.page;
    return list;
}

// Names are those book::focusName() reports, so a choice group is one stop under its own name,
// whichever item has the focus. Each stop is listed once, while book::walkTabOrder() names its
// starting control again at the end. A page added to the table needs a case here too, or its order
// comes back empty.
QStringList tabOrder(int page)
{
    const QString rg = u"RadioGroup"_s;
    switch (page) {
    case 3:
        // The choice group comes between the six fields of exercise 1.2 and the single field of
        // 1.3, and the buttons come last.
        return names(u"Edit"_s, 1, 6) + QStringList{u"RadioGroup1"_s, u"Edit7"_s} + buttons;
    case 6:
    case 45:
    case 61:
        return buttons + names(rg, 1, 3);
    case 7:
        return buttons + names(u"Edit"_s, 1, 6) + QStringList{u"RadioGroup1"_s};
    case 10:
        return buttons + names(u"Edit"_s, 1, 4) + names(rg, 1, 2);
    case 11:
        return buttons + names(u"Edit"_s, 1, 12);
    case 14:
        // The fields start at Edit2, the first one of exercise 4.2.
        return buttons + names(rg, 1, 2) + names(u"Edit"_s, 2, 5);
    case 16:
        return buttons + names(rg, 1, 2) + names(u"Edit"_s, 1, 3);
    case 23:
        // Edit2 belongs to exercise 6.2 and Edit3 to Edit6 belong to 6.3, but Tab runs through
        // them without a break.
        return buttons + QStringList{u"RadioGroup1"_s} + names(u"Edit"_s, 2, 6) +
               QStringList{u"RadioGroup2"_s};
    case 28:
        // Inside the panel after CheckBox1, then back to the first row; then the panel
        // itself, which a keyboard asks for the verdict.
        return buttons + QStringList{u"RadioGroup1"_s, u"CheckBox1"_s} +
               names(u"CheckBox"_s, 4, 6) + names(u"CheckBox"_s, 2, 3) +
               QStringList{u"Panel1"_s};
    case 36:
        // The buttons stand between the first group and the other two, unlike on the pages that
        // begin or end with them.
        return QStringList{u"RadioGroup1"_s} + buttons + names(rg, 2, 3);
    case 37:
        return buttons + names(u"Edit"_s, 1, 11);
    case 46:
    case 62:
        return buttons + names(u"Edit"_s, 1, 9);
    case 53:
        return names(rg, 1, 3) + buttons;
    case 54:
        return buttons + names(u"Edit"_s, 4, 9);
    }
    return {};
}

// In the panel's own coordinates. answer() clicks Panel1 here; without a point the click would go
// to the panel's centre.
QPoint freePanelSpot()
{
    return {200, 136};
}

namespace {

// Types into the field that has the focus, which must be `expected` (reached by Tab), and
// leaves it with Tab.
void typeAndLeave(int page, const QString &expected, const QString &text)
{
    TEdit *field = book::control<TEdit>(page, expected);
    // Unlike book::typeInto(), this does not click first, so the answer also proves that Tab leads
    // from field to field. When it does not, the failure is recorded and a click moves the focus,
    // so that the remaining fields still get their texts.
    if (QApplication::focusWidget() != field) {
        QTest::qFail(qPrintable(u"page %1: Tab did not lead into %2"_s.arg(page).arg(expected)),
                     __FILE__, __LINE__);
        QTest::mouseClick(field, Qt::LeftButton);
    }
    field->selectAll();
    // Reached for the empty mistake of exercise 6.2, for example: no key would replace the old
    // text, so Delete removes it.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        book::keys(field, text);
    // Leaves this field and at the same time brings the focus to the next one, which the following
    // call expects to find there.
    book::tab(field);
}

} // namespace

// A negative `wrongField` answers everything correctly. For field exercises it is the index, from
// 0, of the one field answered wrongly; for choices and check boxes any value from 0 up just asks
// for a wrong answer.
void answer(const Exercise &e, int wrongField)
{
    const int page = e.page;
    switch (e.kind) {
    case Kind::Choice:
        // The wrong item is the one after the key, wrapping round at the end: key 1 of 4 gives
        // item 2, key 3 of 4 gives item 0.
        book::choose(book::control<TRadioGroup>(page, e.group),
                     wrongField >= 0 ? (e.key + 1) % e.items : e.key);
        return;
    case Kind::CheckBoxes: {
        QList<int> clicks = e.ticked;
        // Adds the lowest-numbered box that should stay empty. For the key 2, 3, 5 that is box 1,
        // so the clicks are 1, 2, 3, 5 and all the right boxes are still ticked.
        if (wrongField >= 0)
            for (int i = 1; i <= 6; ++i)
                if (!e.ticked.contains(i)) {
                    clicks.prepend(i);
                    break;
                }
        // Each click toggles its box, so the result is right only if the boxes were unticked
        // before.
        for (int i : clicks)
            book::tick(book::box(page, i));
        // Has to follow the boxes: the click on the panel asks for the verdict on what is ticked
        // by then.
        QTest::mouseClick(book::control<TPanel>(page, "Panel1"), Qt::LeftButton, {},
                          freePanelSpot());
        return;
    }
    case Kind::TextMatch:
    case Kind::Grouped:
    case Kind::NumberList:
    case Kind::NumberOnChange:
        // The only mouse click of a field exercise; the Tab at the end of each text does the rest,
        // including leaving the last field.
        QTest::mouseClick(book::control<TEdit>(page, e.fields.first().name), Qt::LeftButton);
        for (int i = 0; i < e.fields.size(); ++i) {
            const Field &f = e.fields.at(i);
            typeAndLeave(page, f.name, i == wrongField ? Exercise::wrongFor(f) : f.accepted.first());
        }
        return;
    }
}

} // namespace exercises
