// Random but valid input over the whole book: clicks on whatever controls the visible windows
// hold, typing and pasting odd texts, Tab, arrows, the menu, closing windows other than the
// title page. Controls are found by their kind, so pages filled later are driven too.
//
// It is built to run under AddressSanitizer and UndefinedBehaviorSanitizer, which end the
// program on any fault they see; the run itself fails on any Qt warning.
//
// Bounds (environment): RANDOM_EVENTS (default 3000), RANDOM_SECONDS (default 20),
// RANDOM_SEED (default 1). The run stops at whichever bound it meets first and says how many
// events it sent.

#include "frame/application.h"
#include "frame/checkbox.h"
#include "frame/edit.h"
#include "frame/image.h"
#include "frame/label.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"
#include "tests/reliability/support.h"
#include "tests/support/book.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList warnings;

// Pieces of text a student (or a paste from anywhere) can produce.
const QStringList pieces{
    u"real"_s,
    u"Integer"_s,
    u"42"_s,
    u"-2147483648"_s,
    u"$7FFFFFFF"_s,
    u"0x"_s,
    u" \t"_s,
    u"верно"_s,
    u"не верно"_s,
    u"Ёё"_s,
    QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd"),       // Hebrew, right to left
    QString::fromUtf16(u"\u0645\u0631\u062d\u0628\u0627"), // Arabic
    QString::fromUtf16(u"\u202eabc\u202c\u200f"),          // direction overrides
    QString(QChar(0xd800)),                                // unpaired high surrogate
    QString(QChar(0xdfff)),                                // unpaired low surrogate
    QString::fromUtf16(u"\U0001F600"),                     // a pair
    QString::fromUtf16(u"e\u0301\u0308"),                  // combining marks
    QString(QChar(0)),
    u"\x01\x07\x1b\x7f"_s,
    u"\r\n"_s,
    QString::fromUtf16(u"\ufeff\u00a0\u2028\ufffd"),
};

class Monkey
{
public:
    explicit Monkey(quint32 seed) : m_random(seed) {}

    void step()
    {
        const int roll = int(m_random.bounded(100));
        if (roll < 30)
            clickControl();
        else if (roll < 50)
            type();
        else if (roll < 52)
            pasteLong();
        else if (roll < 80)
            pressKey();
        else if (roll < 88)
            useMenu();
        else if (roll < 92)
            closeWindow();
        else
            switchWindow();
        QCoreApplication::processEvents();
        for (int n = 1; n <= pagelist::count; ++n)
            if (Application.Form(n)->isVisible())
                m_shown.insert(n);
    }

private:
    template <class T> T *pick(const QList<T *> &list)
    {
        return list.isEmpty() ? nullptr : list.at(int(m_random.bounded(qsizetype(list.size()))));
    }

    // What the last event was, for a failure's message.
    static QString describe(const QString &what, const QWidget *w)
    {
        return what + u' ' + w->window()->objectName() + u'.' + w->objectName() + u" ("_s +
               QString::fromLatin1(w->metaObject()->className()) + u')';
    }

    static bool isExit(const QAction *entry) { return entry->text() == u"Выход"_s; }

    QList<TForm *> visibleForms() const
    {
        QList<TForm *> forms;
        for (TForm *f : Application.Forms())
            if (f->isVisible())
                forms << f;
        return forms;
    }

    // Where keys go: the focused widget of the active window, else the active window.
    QWidget *keyTarget() const
    {
        if (QWidget *w = QApplication::focusWidget())
            return w;
        return QApplication::activeWindow();
    }

    QString randomText(int length)
    {
        QString text;
        while (text.size() < length) {
            if (m_random.bounded(3) == 0)
                text += pieces.at(int(m_random.bounded(qsizetype(pieces.size()))))
                            .left(length - text.size());
            else
                text += QChar(char16_t(m_random.bounded(0x20, 0x7f)));
        }
        return text;
    }

    void clickControl()
    {
        // Mostly the window in front, as a student works; now and then any visible one.
        auto *form = qobject_cast<TForm *>(QApplication::activeWindow());
        if (!form || m_random.bounded(3) == 0)
            form = pick(visibleForms());
        if (!form)
            return;
        // Back and Forward lead through all the pages: give them a share of their own.
        if (const auto buttons = form->findChildren<QPushButton *>();
            !buttons.isEmpty() && m_random.bounded(4) == 0) {
            QPushButton *button = pick(buttons);
            m_last = describe(u"click on"_s, button);
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        QList<QWidget *> targets{form};
        for (QWidget *w : form->findChildren<QWidget *>()) {
            const bool kind = qobject_cast<TEdit *>(w) || qobject_cast<QAbstractButton *>(w) ||
                              qobject_cast<TRadioGroup *>(w) || qobject_cast<TPanel *>(w) ||
                              qobject_cast<TLabel *>(w) || qobject_cast<TImage *>(w);
            if (kind && w->isVisible())
                targets << w;
        }
        QWidget *target = pick(targets);
        const QPoint at(int(m_random.bounded(qMax(1, target->width()))),
                        int(m_random.bounded(qMax(1, target->height()))));
        m_last = describe(u"click on"_s, target);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }

    void type()
    {
        QWidget *target = keyTarget();
        if (!target)
            return;
        for (const QChar c : randomText(1 + int(m_random.bounded(12)))) {
            if (!target)
                return;
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), {});
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), {});
            target = keyTarget();
        }
        m_last = u"typing"_s;
        ++m_typed;
    }

    void pasteLong()
    {
        QWidget *target = keyTarget();
        if (!target)
            return;
        QGuiApplication::clipboard()->setText(randomText(1000 + int(m_random.bounded(40000))));
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        m_last = describe(u"a long paste into"_s, target);
        ++m_pasted;
    }

    void pressKey()
    {
        struct Key
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {
            {Qt::Key_Tab, {}},
            {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Up, {}},
            {Qt::Key_Down, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Space, {}},
            {Qt::Key_Return, {}},
            {Qt::Key_Escape, {}},
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier},
        };
        // Tab and Shift+Tab are what leaves fields: give them more weight.
        const Key &k = m_random.bounded(3) == 0 ? keys[m_random.bounded(2)]
                                                : keys[m_random.bounded(int(std::size(keys)))];
        QWidget *target = keyTarget();
        // Space or Return on the highlighted exit entry ends the program, as it should.
        if (auto *bar = qobject_cast<QMenuBar *>(target);
            bar && bar->activeAction() && isExit(bar->activeAction()) &&
            (k.key == Qt::Key_Space || k.key == Qt::Key_Return))
            return;
        if (target) {
            m_last = describe(u"key %1 to"_s.arg(int(k.key), 0, 16), target);
            QTest::keyClick(target, k.key, k.modifiers);
        }
    }

    void useMenu()
    {
        auto *bar = Application.Form(pagelist::menuStrip)->findChild<QMenuBar *>();
        if (!bar || !bar->isVisible())
            return;
        QList<QAction *> entries;
        for (QAction *a : bar->actions())
            // The exit entry ends the program; everything else is fair.
            if (a->isVisible() && !isExit(a))
                entries << a;
        QAction *entry = pick(entries);
        if (!entry)
            return;
        m_last = u"the menu entry "_s + entry->text();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
        // A click on the entry of a drop-down already open closes it.
        QMenu *menu = entry->menu();
        if (!menu || !menu->isVisible())
            return;
        QList<QAction *> items;
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->isVisible())
                items << a;
        if (QAction *item = pick(items); item && m_random.bounded(8) != 0)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        else
            QTest::keyClick(menu, Qt::Key_Escape);
        ++m_menuEntries;
    }

    void closeWindow()
    {
        QList<TForm *> forms = visibleForms();
        forms.removeAll(Application.MainForm());
        if (TForm *form = pick(forms)) {
            m_last = describe(u"closing"_s, form);
            form->close();
        }
    }

    void switchWindow()
    {
        // A window manager activates the window the student clicks.
        if (TForm *form = pick(visibleForms())) {
            m_last = describe(u"activating"_s, form);
            form->activateWindow();
        }
    }

    QRandomGenerator m_random;

public:
    int m_typed = 0;
    int m_pasted = 0;
    int m_menuEntries = 0;
    QString m_last;
    QSet<int> m_shown;
};

} // namespace

class TestRandomInput final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { reliability::recordWarnings(&warnings); }
    void init() { book::startShown(); }
    void cleanup() { book::stop(); }

    void randomEventsOverTheWholeBook();
};

void TestRandomInput::randomEventsOverTheWholeBook()
{
    const qint64 events = reliability::setting("RANDOM_EVENTS", 3000);
    const qint64 seconds = reliability::setting("RANDOM_SECONDS", 20);
    const auto seed = quint32(reliability::setting("RANDOM_SEED", 1));
    Monkey monkey(seed);
    QElapsedTimer clock;
    clock.start();
    qint64 sent = 0;
    while (sent < events && clock.elapsed() < seconds * 1000) {
        monkey.step();
        ++sent;
        // Only the exit entry and the title page's own close button end the program.
        QVERIFY2(Application.MainForm()->isVisible(),
                 qPrintable(
                     u"the title page was closed by event %1: %2"_s.arg(sent).arg(monkey.m_last)));
    }
    qInfo("seed %u: %lld events in %.1f s over %lld windows (%d typed runs, %d long pastes, "
          "%d menu entries)",
          seed, sent, clock.elapsed() / 1000.0, qint64(monkey.m_shown.size()), monkey.m_typed,
          monkey.m_pasted, monkey.m_menuEntries);
    QCOMPARE(Application.Forms().size(), pagelist::count);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
}

QTEST_MAIN(TestRandomInput)
#include "tst_random.moc"
