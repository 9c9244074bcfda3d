// Moving through the book as a student does: Back and Forward by real clicks along the whole
// reading order, every chapter boundary, every contents-menu entry by real clicks on the menu.
// The order is written here from the book's chapters, independently of the table the
// program is wired from.

#include "app/navigation.h"
#include "frame/application.h"
#include "tests/support/book.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The chapters in reading order, each as its pages are read.
const QList<QList<int>> chapters{
    {2, 3},
    {4, 5, 6, 7},
    {8, 9, 10, 11},
    {12, 13, 14},
    {15, 21, 16, 17},
    {18, 19, 20, 22, 23, 24},
    {26, 27, 28, 29},
    {30, 31, 32, 33, 34, 35, 36, 37, 38},
    {39, 40, 41, 42, 43, 44, 45, 46, 47},
    {48, 49, 50, 51, 52, 53, 54, 55, 56},
    {57, 58, 59, 60, 61, 62, 63},
};

// The bibliography, which only the contents menu shows.
constexpr int bibliography = 64;

QList<int> readingOrder()
{
    QList<int> order;
    for (const QList<int> &chapter : chapters)
        order += chapter;
    return order;
}

// What a student sees after a button's hide-then-show: the title page, the strip, one page.
QList<int> aloneWith(int page)
{
    QList<int> pages{1, pagelist::menuStrip, page};
    std::sort(pages.begin(), pages.end());
    return pages;
}

QPushButton *button(int n, const char *name)
{
    return book::form(n)->findChild<QPushButton *>(QString::fromLatin1(name),
                                                   Qt::FindDirectChildrenOnly);
}

// Opens "Содержание" on the menu strip and clicks the entry, both with the mouse.
bool clickMenuEntry(const QString &entry)
{
    auto *bar = book::form(pagelist::menuStrip)->findChild<QMenuBar *>(u"MainMenu1"_s);
    if (!bar || bar->actions().isEmpty())
        return false;
    QAction *contents = bar->actions().first();
    QMenu *list = contents->menu();
    if (!list)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(contents).center());
    if (!QTest::qWaitForWindowExposed(list))
        return false;
    for (QAction *a : list->actions())
        if (a->text() == entry) {
            QTest::mouseClick(list, Qt::LeftButton, {}, list->actionGeometry(a).center());
            return true;
        }
    return false;
}

// The windows of the book activated while it lives, by number, in order.
class ActivationLog final : public QObject
{
public:
    ActivationLog()
    {
        for (int n = 1; n <= pagelist::count; ++n)
            book::form(n)->installEventFilter(this);
    }
    QList<int> activated;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate)
            activated.append(int(Application.Forms().indexOf(static_cast<TForm *>(watched))) + 1);
        return false;
    }
};

} // namespace

class Navigation final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::startShown(); }
    void cleanup() { book::stop(); }

    // Forward from page 2 to page 63, crossing every chapter boundary; each click hides the
    // page left before the next one comes up alone.
    void forwardWalksTheWholeBook()
    {
        const QList<int> order = readingOrder();
        book::open(order.first());
        for (int i = 1; i < order.size(); ++i) {
            const int from = order.at(i - 1);
            book::navigate(from, "Button2", order.at(i));
            QCOMPARE(book::visiblePages(), aloneWith(order.at(i)));
        }
        QVERIFY2(!button(order.last(), "Button2"), "the last page leads nowhere");
    }

    // Back from the last page of each chapter to its first, which has no Back: no Back
    // button crosses a chapter boundary.
    void backRetracesEveryChapter_data()
    {
        QTest::addColumn<QList<int>>("chapter");
        for (int c = 0; c < chapters.size(); ++c)
            QTest::addRow("chapter %d", c + 1) << chapters.at(c);
    }

    void backRetracesEveryChapter()
    {
        QFETCH(QList<int>, chapter);
        book::open(chapter.last());
        for (int i = chapter.size() - 1; i > 0; --i) {
            book::navigate(chapter.at(i), "Button1", chapter.at(i - 1));
            QCOMPARE(book::visiblePages(), aloneWith(chapter.at(i - 1)));
        }
        const int first = chapter.first();
        if (first != 2) {
            QVERIFY2(!button(first, "Button1"), qPrintable(u"page %1 has a Back"_s.arg(first)));
            return;
        }
        // The book's first page: Back hides it and shows nothing, so the title page is seen.
        QTest::mouseClick(button(2, "Button1"), Qt::LeftButton);
        QCOMPARE(book::visiblePages(), (QList<int>{1, pagelist::menuStrip}));
    }

    // The windows outside the chains (the title page, the menu strip, the bibliography)
    // carry no navigation at all.
    void windowsWithoutButtons()
    {
        const QList<int> order = readingOrder();
        for (int n = 1; n <= pagelist::count; ++n) {
            if (order.contains(n))
                continue;
            QVERIFY2(!button(n, "Button1"), qPrintable(u"window %1 has a Back"_s.arg(n)));
            QVERIFY2(!button(n, "Button2"), qPrintable(u"window %1 has a Forward"_s.arg(n)));
        }
    }

    // The program's table names each page's chapter: the same chapters as above, 0 for the
    // windows in none.
    void everyPageInItsChapter()
    {
        for (const navigation::Page &p : navigation::pages) {
            int chapter = 0;
            for (int c = 0; c < chapters.size(); ++c)
                if (chapters.at(c).contains(p.number))
                    chapter = c + 1;
            QCOMPARE(p.chapter, chapter);
        }
    }

    // Where a page stands, as a screen reader is told: its chapter and its place among the
    // chapter's pages above.
    void everyPageInItsPlace()
    {
        for (int c = 0; c < chapters.size(); ++c)
            for (int i = 0; i < chapters.at(c).size(); ++i)
                QCOMPARE(navigation::place(chapters.at(c).at(i)),
                         u"Глава %1, страница %2 из %3"_s.arg(c + 1).arg(i + 1).arg(
                             chapters.at(c).size()));
        for (int n : {1, pagelist::menuStrip, bibliography})
            QVERIFY(navigation::place(n).isEmpty());
    }

    // From the keyboard: Space or Enter on a focused button, F10 for the contents list on
    // its first entry, Escape back to the page that asked.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        // As a keyboard sends it: the keypad's keys carry the keypad modifier.
        QTest::newRow("Enter of the keypad")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        book::open(19);
        QPushButton *forward = button(19, "Button2");
        forward->setFocus(Qt::TabFocusReason);
        QTest::keyClick(forward, Qt::Key(key), modifiers);
        QTRY_COMPARE(book::visiblePages(), aloneWith(20));
    }

    void f10OpensTheContents()
    {
        book::open(46);
        QTest::keyClick(book::form(46), Qt::Key_F10);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(menu->title(), u"Содержание"_s);
        QVERIFY(menu->activeAction());
        QCOMPARE(menu->activeAction()->text(), u"Структура программы"_s);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::activeWindow(), book::form(46));
    }

    void menuShowsItsPageOverTheOneInFront_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("page");
        const QStringList entries{u"Структура программы"_s,
                                  u"Типы данных"_s,
                                  u"Арифметические операции и стандартные функции"_s,
                                  u"Простейшие операторы"_s,
                                  u"Линейный алгоритм"_s,
                                  u"Условный оператор"_s,
                                  u"Оператор выбора"_s,
                                  u"Операторы цикла"_s,
                                  u"Массивы"_s,
                                  u"Подпрограммы"_s,
                                  u"Обработка строк"_s};
        for (int c = 0; c < entries.size(); ++c)
            QTest::newRow(qPrintable(entries.at(c))) << entries.at(c) << chapters.at(c).first();
        QTest::newRow("Список литературы") << u"Список литературы"_s << bibliography;
    }

    // An entry only shows its page: the page that was in front stays visible below it.
    void menuShowsItsPageOverTheOneInFront()
    {
        QFETCH(QString, entry);
        QFETCH(int, page);
        const int below = page == 5 ? 6 : 5;
        book::open(below);
        QVERIFY(clickMenuEntry(entry));
        QVERIFY(book::waitActive(book::form(page)));
        QList<int> expected{1, pagelist::menuStrip, below, page};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(book::visiblePages(), expected);
    }

    void menuEntryOfThePageInFrontChangesNothing()
    {
        book::open(30);
        QVERIFY(clickMenuEntry(u"Операторы цикла"_s));
        QVERIFY(book::waitActive(book::form(30)));
        QCOMPARE(book::visiblePages(), aloneWith(30));
    }

    // A chapter picked from the contents, with the mouse or from F10 on the page in front,
    // activates its page once and nothing else: a screen reader names each window activated.
    void menuPickActivatesOnlyItsPage_data()
    {
        QTest::addColumn<bool>("f10");
        QTest::newRow("mouse") << false;
        QTest::newRow("F10") << true;
    }

    void menuPickActivatesOnlyItsPage()
    {
        QFETCH(bool, f10);
        book::open(5);
        ActivationLog log;
        if (f10) {
            QTest::keyClick(book::form(5), Qt::Key_F10);
            QMenu *menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
            for (int i = 0; i < 8; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QCOMPARE(menu->activeAction()->text(), u"Массивы"_s);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QVERIFY(clickMenuEntry(u"Массивы"_s));
        }
        QVERIFY(book::waitActive(book::form(39)));
        // What the list's closing queued has run.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), book::form(39));
        // The strip, which the list belongs to, may be activated on the way; no page but 39.
        log.activated.removeAll(pagelist::menuStrip);
        QCOMPARE(log.activated, QList<int>{39});
    }

    // The bibliography has no control, yet the keyboard focus is on it, not on a page below
    // it: on its heading, and Tab reads the entries in their order on the page.
    void bibliographyTakesTheFocus()
    {
        book::open(61); // choice groups, whose items take the focus
        QVERIFY(clickMenuEntry(u"Список литературы"_s));
        QVERIFY(book::waitActive(book::form(bibliography)));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->window(), book::form(bibliography));
        QCOMPARE(focus->objectName(), u"Label1"_s);
        QCOMPARE(book::walkTabOrder(bibliography, u"Label1"_s),
                 (QStringList{u"Label1"_s, u"Label4"_s, u"Label5"_s, u"Label6"_s, u"Label7"_s,
                              u"Label9"_s, u"Label8"_s, u"Label1"_s}));
    }

    // Pages opened from the menu pile up; a button hides only its own page.
    void buttonLeavesPagesBelowAlone()
    {
        book::open(5);
        QVERIFY(clickMenuEntry(u"Массивы"_s));
        QVERIFY(book::waitActive(book::form(39)));
        book::navigate(39, "Button2", 40);
        QCOMPARE(book::visiblePages(), (QList<int>{1, 5, pagelist::menuStrip, 40}));
    }
};

QTEST_MAIN(Navigation)
#include "tst_navigation.moc"
