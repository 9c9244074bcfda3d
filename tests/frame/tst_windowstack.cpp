// The window stack on small windows of our own: which window is in front, which activations
// are a window's own, and which hidden windows keep a drawing buffer.

#include "frame/form.h"
#include "frame/windowstack.h"

#include <QApplication>
#include <QBackingStore>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class Window final : public TForm
{
public:
    explicit Window(const QString &name)
    {
        setObjectName(name);
        setWindowTitle(name);
        resize(200, 120);
        declared();
    }
};

// A book in small: a main window whose activation shows the strip, as the title page's
// handler does, and three pages in a chain, each leading to its neighbours.
struct Book
{
    explicit Book(WindowStack::ActiveBefore before) : stack(std::move(before))
    {
        main->makeMainWindow();
        for (TForm *w : all())
            stack.add(w);
        for (TForm *w : {strip.get(), a.get(), b.get(), c.get()})
            w->belongTo(main.get());
        stack.setLeadsTo(a.get(), {b.get()});
        stack.setLeadsTo(b.get(), {c.get(), a.get()});
        stack.setLeadsTo(c.get(), {b.get()});
        QObject::connect(main.get(), &TForm::activated, main.get(), [this] {
            stack.show(strip.get());
        });
    }
    ~Book() { stack.takeAll(); }

    QList<TForm *> all() const { return {main.get(), strip.get(), a.get(), b.get(), c.get()}; }
    TForm *byName(const QString &name) const
    {
        for (TForm *w : all())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
    // Hidden windows whose drawing buffer is kept at full size.
    QStringList held() const
    {
        QStringList names;
        for (const TForm *w : all())
            if (w->isHidden() && w->internalWinId() && w->backingStore()->size() == w->size())
                names.append(w->objectName());
        return names;
    }

    WindowStack stack;
    std::unique_ptr<TForm> main = std::make_unique<Window>(u"main"_s);
    std::unique_ptr<TForm> strip = std::make_unique<Window>(u"strip"_s);
    std::unique_ptr<TForm> a = std::make_unique<Window>(u"a"_s);
    std::unique_ptr<TForm> b = std::make_unique<Window>(u"b"_s);
    std::unique_ptr<TForm> c = std::make_unique<Window>(u"c"_s);
};

bool waitActive(QWidget *w)
{
    return QTest::qWaitFor([w] {
        return QApplication::activeWindow() == w;
    });
}

// Runs steps such as "show a", "hide a", "close a", "flip a b" (a hidden, b shown in one
// go, as a page's button does), each shown window waited for until it is active.
void run(Book &book, const QString &steps)
{
    for (const QString &step : steps.split(u';', Qt::SkipEmptyParts)) {
        const QStringList words = step.split(u' ', Qt::SkipEmptyParts);
        TForm *w = book.byName(words.value(1));
        QVERIFY2(w, qPrintable(step));
        if (words[0] == "show"_L1) {
            book.stack.show(w);
            QVERIFY2(waitActive(w), qPrintable(step));
        } else if (words[0] == "hide"_L1) {
            w->Hide();
        } else if (words[0] == "close"_L1) {
            // As the title bar's close button: Qt gives the platform window back.
            w->windowHandle()->close();
        } else if (words[0] == "flip"_L1) {
            TForm *to = book.byName(words.value(2));
            w->Hide();
            book.stack.show(to);
            QVERIFY2(waitActive(to), qPrintable(step));
            QVERIFY(QTest::qWaitForWindowExposed(to));
        } else {
            QFAIL(qPrintable(u"unknown step "_s + step));
        }
    }
}

} // namespace

class Stack final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        // The offscreen platform cannot raise windows and says so on every show.
        static const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (!message.contains("does not support raise()"_L1))
                    previous(type, context, message);
            });
    }

    // The window manager activates the main window (the book comes back from another
    // program, or the window in front went away): the window shown last comes back in front
    // if it is still there; else the main window's own handler has its say.
    void mainActivationBringsTheMeantWindowBack_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("meant");
        QTest::addColumn<QString>("active");
        QTest::newRow("start: the strip over the main window") << u""_s << u"strip"_s << u"strip"_s;
        QTest::newRow("a page shown") << u"show a"_s << u"a"_s << u"a"_s;
        QTest::newRow("the last of two pages") << u"show a; show b"_s << u"b"_s << u"b"_s;
        QTest::newRow("a page shown again over another")
            << u"show a; show b; show a"_s << u"a"_s << u"a"_s;
        QTest::newRow("after a flip") << u"show a; flip a b"_s << u"b"_s << u"b"_s;
        QTest::newRow("the page in front hidden: the strip")
            << u"show a; hide a"_s << u"strip"_s << u"strip"_s;
        QTest::newRow("the page in front closed: the strip")
            << u"show a; close a"_s << u"strip"_s << u"strip"_s;
        QTest::newRow("a page below is not the one meant")
            << u"show a; show b; hide b"_s << u"strip"_s << u"strip"_s;
    }

    void mainActivationBringsTheMeantWindowBack()
    {
        QFETCH(QString, steps);
        QFETCH(QString, meant);
        QFETCH(QString, active);
        Book book([](const QWidget *) -> QWidget * {
            return nullptr;
        });
        book.stack.show(book.main.get());
        QVERIFY(waitActive(book.strip.get()));
        run(book, steps);
        if (QTest::currentTestFailed())
            return;
        QSignalSpy mainActivated(book.main.get(), &TForm::activated);
        book.main->activateWindow();
        QTRY_COMPARE(mainActivated.count(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), book.byName(active));
        QCOMPARE(book.stack.meant(), book.byName(meant));
        QVERIFY(book.byName(meant)->isVisible());
    }

    // A page hidden and another shown in one handler: the main window's activation that comes
    // in before the shown page's is the window manager's passing, not the main window's own.
    void mainActivationBeforeTheShownPagesIsQuiet()
    {
        Book book([](const QWidget *) -> QWidget * {
            return nullptr;
        });
        book.stack.show(book.main.get());
        QVERIFY(waitActive(book.strip.get()));
        run(book, u"show a"_s);
        QSignalSpy mainActivated(book.main.get(), &TForm::activated);
        book.a->Hide();
        book.stack.show(book.b.get());
        QApplication::setActiveWindow(book.main.get());
        QTRY_COMPARE(QApplication::activeWindow(), book.b.get());
        QCOMPARE(mainActivated.count(), 0);
        QCOMPARE(book.stack.meant(), book.b.get());
    }

    // The main window activated while another window of the book had the activation: the
    // student is leaving (Alt+Tab lands on the main window first). Its handler runs, but what
    // it shows is not activated and the window meant to be in front stays the same; back
    // from minimised is no leaving.
    void leavingTheBookDoesNotPullTheStudentBack_data()
    {
        QTest::addColumn<bool>("minimisedBefore");
        QTest::newRow("Alt+Tab out") << false;
        QTest::newRow("back from minimised") << true;
    }

    void leavingTheBookDoesNotPullTheStudentBack()
    {
        QFETCH(bool, minimisedBefore);
        QPointer<QWidget> before;
        Book book([&before](const QWidget *) -> QWidget * {
            return before;
        });
        book.stack.show(book.main.get());
        QVERIFY(waitActive(book.strip.get()));
        run(book, u"show a"_s);
        if (minimisedBefore) {
            book.main->setWindowState(book.main->windowState() | Qt::WindowMinimized);
            book.main->setWindowState(book.main->windowState() & ~Qt::WindowMinimized);
        }
        QSignalSpy mainActivated(book.main.get(), &TForm::activated);
        QSignalSpy stripActivated(book.strip.get(), &TForm::windowActivated);
        QSignalSpy aActivated(book.a.get(), &TForm::windowActivated);
        before = book.a.get();
        book.main->activateWindow();
        QTRY_COMPARE(mainActivated.count(), 1);
        before = nullptr;
        if (minimisedBefore) {
            // Coming back: the page comes back in front, active.
            QTRY_COMPARE(QApplication::activeWindow(), book.a.get());
            QCOMPARE(book.stack.meant(), book.a.get());
            return;
        }
        QCOMPARE(book.stack.meant(), book.a.get());
        QVERIFY(book.strip->isVisible());
        // Any activation the stack asked for would come before this one, asked for now.
        book.c->show();
        book.c->activateWindow();
        QVERIFY(waitActive(book.c.get()));
        QCOMPARE(stripActivated.count(), 0);
        QCOMPARE(aActivated.count(), 0);
    }

    // A shown window keeps the buffers of the windows it leads to, made ahead once it has
    // painted; every other hidden window gives its buffer back.
    void buffersKeptWhereAWindowLeads_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("held");
        QTest::newRow("first page: the next one made ahead") << u"show a"_s << QStringList{u"b"_s};
        QTest::newRow("one flip: both ways kept")
            << u"show a; flip a b"_s << QStringList{u"a"_s, u"c"_s};
        QTest::newRow("two flips: the first page given back")
            << u"show a; flip a b; flip b c"_s << QStringList{u"b"_s};
        QTest::newRow("a page hidden: what it led to given back")
            << u"show a; hide a"_s << QStringList{};
        QTest::newRow("two pages shown: what either leads to")
            << u"show a; show c"_s << QStringList{u"b"_s};
        QTest::newRow("a closed page keeps nothing")
            << u"show a; flip a b; close b"_s << QStringList{};
    }

    void buffersKeptWhereAWindowLeads()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, held);
        Book book([](const QWidget *) -> QWidget * {
            return nullptr;
        });
        run(book, steps);
        QTRY_COMPARE(book.held(), held);
    }
};

QTEST_MAIN(Stack)
#include "tst_windowstack.moc"
