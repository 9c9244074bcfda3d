#include "app/navigation.h"

#include "frame/application.h"
#include "frame/form.h"

#include <QAction>
#include <QPushButton>
#include <QShortcut>

namespace navigation {

// Back and Forward retrace one chain per chapter; the first page of a chapter has no Back,
// and only the last page's Forward crosses into the next chapter.
// clang-format off
constexpr std::array<Page, pagelist::count> pages{{
    {1, 0, NoButton, NoButton},
    {2, 1, ShowsNothing, 3},
    {3, 1, 2, 4},
    {4, 2, NoButton, 5},
    {5, 2, 4, 6},
    {6, 2, 5, 7},
    {7, 2, 6, 8},
    {8, 3, NoButton, 9},
    {9, 3, 8, 10},
    {10, 3, 9, 11},
    {11, 3, 10, 12},
    {12, 4, NoButton, 13},
    {13, 4, 12, 14},
    {14, 4, 13, 15},
    {15, 5, NoButton, 21},
    {16, 5, 21, 17},
    {17, 5, 16, 18},
    {18, 6, NoButton, 19},
    {19, 6, 18, 20},
    {20, 6, 19, 22},
    {21, 5, 15, 16},
    {22, 6, 20, 23},
    {23, 6, 22, 24},
    {24, 6, 23, 26},
    {25, 0, NoButton, NoButton},
    {26, 7, NoButton, 27},
    {27, 7, 26, 28},
    {28, 7, 27, 29},
    {29, 7, 28, 30},
    {30, 8, NoButton, 31},
    {31, 8, 30, 32},
    {32, 8, 31, 33},
    {33, 8, 32, 34},
    {34, 8, 33, 35},
    {35, 8, 34, 36},
    {36, 8, 35, 37},
    {37, 8, 36, 38},
    {38, 8, 37, 39},
    {39, 9, NoButton, 40},
    {40, 9, 39, 41},
    {41, 9, 40, 42},
    {42, 9, 41, 43},
    {43, 9, 42, 44},
    {44, 9, 43, 45},
    {45, 9, 44, 46},
    {46, 9, 45, 47},
    {47, 9, 46, 48},
    {48, 10, NoButton, 49},
    {49, 10, 48, 50},
    {50, 10, 49, 51},
    {51, 10, 50, 52},
    {52, 10, 51, 53},
    {53, 10, 52, 54},
    {54, 10, 53, 55},
    {55, 10, 54, 56},
    {56, 10, 55, 57},
    {57, 11, NoButton, 58},
    {58, 11, 57, 59},
    {59, 11, 58, 60},
    {60, 11, 59, 61},
    {61, 11, 60, 62},
    {62, 11, 61, 63},
    {63, 11, 62, NoButton},
    {64, 0, NoButton, NoButton},
}};
// clang-format on

// A missing row would be a page 0 with no buttons: every window has its row, in order.
static_assert([] {
    for (int i = 0; i < pagelist::count; ++i)
        if (pages[i].number != i + 1)
            return false;
    return true;
}());

const std::array<MenuEntry, 12> menu{{
    {"MenuItem2", 2}, // Структура программы
    {"MenuItem3", 4}, // Типы данных
    {"MenuItem4", 8}, // Арифметические операции и стандартные функции
    {"MenuItem5", 12},  // Простейшие операторы
    {"MenuItem6", 15},  // Линейный алгоритм
    {"MenuItem7", 18},  // Условный оператор
    {"MenuItem9", 26},  // Оператор выбора
    {"MenuItem10", 30}, // Операторы цикла
    {"MenuItem11", 39}, // Массивы
    {"MenuItem12", 48}, // Подпрограммы
    {"MenuItem13", 57}, // Обработка строк
    {"MenuItem14", 64}, // Список литературы
}};

namespace {

// The table and the declared pages must agree: a button the table names is on its page,
// and a page shows no button the table leaves out.
void bind(TForm *page, const char *name, int target)
{
    auto *button = page->findChild<QPushButton *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if ((target == NoButton) != (button == nullptr))
        qFatal("page %s: %s %s in the reading order but %s on the page",
               qPrintable(page->objectName()), name, target == NoButton ? "is not" : "is",
               button ? "is" : "is not");
    if (!button)
        return;
    // Hide first, then show: the focus moved onto the button before the click, so an answer
    // field left for it has been checked already.
    QObject::connect(button, &QPushButton::clicked, page, [page, target] {
        page->Hide();
        if (target != ShowsNothing)
            Application.stack().show(Application.Form(target));
    });
}

const Page &row(int number)
{
    return pages[static_cast<std::size_t>(number - 1)];
}

} // namespace

QString place(int number)
{
    const int chapter = row(number).chapter;
    if (chapter == 0)
        return {};
    // Within a chapter Back leads to the page before and Forward to the page after.
    int at = 1;
    for (int n = row(number).back; n > 0 && row(n).chapter == chapter; n = row(n).back)
        ++at;
    int count = at;
    for (int n = row(number).forward; n > 0 && row(n).chapter == chapter; n = row(n).forward)
        ++count;
    return QStringLiteral("Глава %1, страница %2 из %3").arg(chapter).arg(at).arg(count);
}

void wire()
{
    for (const Page &p : pages) {
        TForm *page = Application.Form(p.number);
        bind(page, "Button1", p.back);
        bind(page, "Button2", p.forward);
        QList<TForm *> leadsTo;
        for (const int target : {p.forward, p.back})
            if (target > 0)
                leadsTo.append(Application.Form(target));
        Application.stack().setLeadsTo(page, leadsTo);
        // A screen reader names the window with its caption when it comes up: where the
        // student is goes with it.
        if (const QString where = place(p.number); !where.isEmpty())
            page->setAccessibleName(page->windowTitle() + QStringLiteral(". ") + where);
        // F10 on any window opens the strip's contents list, as a menu bar's own window
        // does; left without a choice, the window that asked is active again.
        auto *contentsKey = new QShortcut(QKeySequence(Qt::Key_F10), page);
        QObject::connect(contentsKey, &QShortcut::activated, page, [page] {
            Application.stack().openMenu(Application.Form(pagelist::menuStrip), page);
        });
    }
    TForm *strip = Application.Form(pagelist::menuStrip);
    for (const MenuEntry &e : menu) {
        auto *action = strip->findChild<QAction *>(QLatin1String(e.item));
        if (!action)
            qFatal("the menu strip has no %s", e.item);
        // A menu entry only shows its page: the pages below stay where they are.
        QObject::connect(action, &QAction::triggered, strip, [target = e.page] {
            Application.stack().show(Application.Form(target));
        });
    }
}

} // namespace navigation
