// A long session: page flips with Back and Forward and jumps from the contents menu, with
// answers typed and items chosen on the way. Every page must hold at the end exactly what it
// held when the student last left it, and the heap must not grow once every page has been
// shown once (a leak of a few hundred bytes per flip would pass 1 MB here).
//
// SOAK_FLIPS (default 10000) sets the length, SOAK_SEED (default 1) the seed.

#include "frame/application.h"
#include "frame/checkbox.h"
#include "frame/edit.h"
#include "frame/label.h"
#include "frame/radiogroup.h"
#include "tests/reliability/support.h"
#include "tests/support/book.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#ifdef Q_OS_WIN
#include <malloc.h>
#include <windows.h>
#include <psapi.h>
#else
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_WIN
// The C runtime's heap, block by block: Windows keeps no running total of it.
qint64 heapInUse()
{
    qint64 used = 0;
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY)
            used += qint64(entry._size);
    return used;
}

void trimHeap()
{
    _heapmin();
}

qint64 residentBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    return K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)
               ? qint64(counters.WorkingSetSize)
               : -1;
}
#else
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

void trimHeap()
{
    malloc_trim(0);
}

qint64 residentBytes()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : -1;
}
#endif

struct Heap
{
    qint64 all;      // every byte in use
    qint64 uncached; // the same without the style's pixmap cache
};

// A shown window holds a drawing buffer of about 2 MB: compare the heap with the same windows
// shown, the title page and the menu strip only. The style keeps the pictures of controls it
// has drawn, in each state, in a pixmap cache that Qt bounds (10 MB); what a leak would add
// is what is left when that cache is emptied.
Heap settledHeap()
{
    book::hideAllPages();
    QCoreApplication::processEvents();
    trimHeap();
    const qint64 all = heapInUse();
    QPixmapCache::clear();
    trimHeap();
    return {all, heapInUse()};
}

using book::Contents;
using book::contents;

const QStringList answers{u"real"_s, u"integer"_s, u"1"_s, u" 4"_s,   u"5"_s,
                          u"Char"_s, u"x"_s,       u"0"_s, u"a:=b"_s, u"Ответ"_s};

class Session
{
public:
    explicit Session(quint32 seed) : m_random(seed) {}

    TForm *front() const { return qobject_cast<TForm *>(QApplication::activeWindow()); }

    // Picks entry i of the contents menu with the mouse.
    void jump(int i)
    {
        // The menu takes no focus from the page: nothing on it changes from here on.
        record(front());
        auto *bar = Application.Form(pagelist::menuStrip)->findChild<QMenuBar *>();
        QMenu *menu = nullptr;
        for (QAction *a : bar->actions())
            if ((menu = a->menu()))
                break;
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        const QList<QAction *> items = menu->actions();
        QAction *item = items.at(i % items.size());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        // The entry may name the page already in front: no change to wait for.
        QCoreApplication::processEvents();
        arrived();
    }

    int entries() const
    {
        for (QAction *a : Application.Form(pagelist::menuStrip)->findChild<QMenuBar *>()->actions())
            if (a->menu())
                return int(a->menu()->actions().size());
        return 0;
    }

    // Back or Forward of the page in front; false when it has no such button.
    bool flip(const char *button)
    {
        TForm *page = front();
        auto *b = page ? page->findChild<QPushButton *>(QString::fromLatin1(button)) : nullptr;
        if (!b || !b->isVisible())
            return false;
        // The press moves the focus onto the button, so that a field left for it is checked:
        // what the page shows then is what it must show when the student comes back.
        QTest::mousePress(b, Qt::LeftButton);
        record(page);
        QTest::mouseRelease(b, Qt::LeftButton);
        // The activation of the page shown arrives as an event.
        QCoreApplication::processEvents();
        arrived();
        return true;
    }

    void step()
    {
        const int roll = int(m_random.bounded(100));
        const bool flipped = roll < 45 ? flip("Button2") : roll < 75 && flip("Button1");
        if (!flipped)
            jump(int(m_random.bounded(entries())));
        ++m_flips;
        answer();
    }

    // Types an answer, or picks an item, on the page in front now and then.
    void answer()
    {
        TForm *page = front();
        if (!page)
            return;
        const QList<TEdit *> fields = page->findChildren<TEdit *>();
        const QList<TRadioGroup *> groups = page->findChildren<TRadioGroup *>();
        if (!fields.isEmpty() && m_random.bounded(3) == 0)
            book::fill(fields.at(m_random.bounded(fields.size())),
                       answers.at(m_random.bounded(answers.size())));
        if (!groups.isEmpty() && m_random.bounded(4) == 0) {
            TRadioGroup *g = groups.at(m_random.bounded(groups.size()));
            book::choose(g, int(m_random.bounded(qMax<qsizetype>(1, g->items().size()))));
        }
    }

    // The first visit of every page: each chapter from its menu entry to its last page.
    void visitAll()
    {
        for (int i = 0; i < entries(); ++i) {
            jump(i);
            for (int guard = 0; guard < pagelist::count && front() && m_shown.size() < pagelist::count; ++guard) {
                const int before = m_shown.size();
                if (!flip("Button2") || m_shown.size() == before)
                    break;
            }
        }
    }

    // The contents of every page the student has left, as they were just before.
    QMap<TForm *, Contents> m_leftContents;
    // Pages that came back showing something else.
    QStringList m_changed;
    QSet<int> m_shown{1, pagelist::menuStrip};
    qint64 m_flips = 0;

private:
    void record(TForm *page)
    {
        if (page)
            m_leftContents.insert(page, contents(page));
    }

    void arrived()
    {
        // The student sees the page: let it paint before anything else happens.
        if (front() && QTest::qWaitForWindowExposed(front()))
            QCoreApplication::processEvents();
        // A page back in front shows what it showed when it was left.
        if (TForm *page = front(); m_leftContents.contains(page)) {
            const Contents now = contents(page);
            const Contents then = m_leftContents.value(page);
            for (auto it = then.cbegin(); it != then.cend(); ++it)
                if (now.value(it.key()) != it.value())
                    m_changed << u"%1 after %2 flips: %3 \"%4\" became \"%5\""_s.arg(
                        page->objectName(), QString::number(m_flips), it.key(), it.value(),
                        now.value(it.key()));
        }
        for (int n = 1; n <= pagelist::count; ++n)
            if (Application.Form(n)->isVisible())
                m_shown.insert(n);
    }

    QRandomGenerator m_random;
};

} // namespace

class TestSoak final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { reliability::recordWarnings(&m_warnings); }
    void init() { book::startShown(); }
    void cleanup() { book::stop(); }

    void longSessionKeepsEverythingAndLeaksNothing();

private:
    QStringList m_warnings;
};

void TestSoak::longSessionKeepsEverythingAndLeaksNothing()
{
    const qint64 flips = reliability::setting("SOAK_FLIPS", 10000);
    Session session(quint32(reliability::setting("SOAK_SEED", 1)));
    session.visitAll();
    QCOMPARE(session.m_shown.size(), pagelist::count);

    const Heap before = settledHeap();
    // A sanitizer's allocator keeps malloc's books empty: there, this run cannot measure.
    QVERIFY2(before.uncached > 0, "the C library's allocator reports no heap in use");
    const qint64 residentBefore = residentBytes();
    while (session.m_flips < flips)
        session.step();
    session.jump(0); // leaves the last page, so that it is compared too
    const Heap after = settledHeap();
    const qint64 residentAfter = residentBytes();
    qInfo("%lld flips; heap in use %lld -> %lld bytes (%+lld), without the pixmap cache %lld -> "
          "%lld (%+lld); resident %lld -> %lld KiB",
          session.m_flips, before.all, after.all, after.all - before.all, before.uncached,
          after.uncached, after.uncached - before.uncached, residentBefore / 1024,
          residentAfter / 1024);

    int verdicts = 0;
    for (auto it = session.m_leftContents.cbegin(); it != session.m_leftContents.cend(); ++it) {
        QCOMPARE(contents(it.key()), it.value());
        verdicts +=
            int(it.value().values().count(book::right) + it.value().values().count(book::wrong));
    }
    QVERIFY2(verdicts > 0, "the session wrote no verdict, so it kept none either");
    QVERIFY2(session.m_changed.isEmpty(), qPrintable(session.m_changed.mid(0, 5).join(u'\n')));
    QCOMPARE_LT(after.uncached - before.uncached, 1 << 20);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(u'\n')));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
