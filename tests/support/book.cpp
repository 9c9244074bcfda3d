/*
 * Builds a fresh set of windows for a test case, works them with synthetic mouse and key events
 * and reads back what they show. start() and stop() bracket a case; between them the helpers find
 * controls by page number and component name. A control that is missing is recorded as a failure
 * and replaced by a detached widget, which standIns holds until stop() deletes it. Failures raised
 * here go through QTest::qFail, which records them but does not leave the caller, so a helper runs
 * on unless it returns by itself.
 */
#include "tests/support/book.h"

#include "app/registry.h"
#include "frame/application.h"
#include "frame/checkbox.h"
#include "frame/edit.h"
#include "frame/radiogroup.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace book {

const QString right = u"верно"_s;
const QString wrong = u"не верно"_s;

namespace {

// A page has at most a few dozen stops; a walk that never comes back stops after this many.
constexpr int maxTabStops = 64;

// Null until the first start(), which reads that as "quietHandler is not installed yet".
// Installing it twice would store quietHandler here as its own predecessor, and the next message
// passed on would recurse without end.
QtMessageHandler previousHandler = nullptr;
QList<QWidget *> standIns;

// The offscreen platform cannot raise windows and says so on every Show(); that is noise.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    previousHandler(type, context, message);
}

// With n = 7, kind "Edit" and i = 3 the control asked for is Edit3 of page 7.
template <class T> T *numbered(int n, const char *kind, int i)
{
    return control<T>(n, QString::fromLatin1(kind) + QString::number(i));
}

} // namespace

void start()
{
    // Clears what an earlier start() left, so calling start() twice in a row, as startShown()
    // after init() does, never doubles the windows.
    stop();
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(quietHandler);
    QApplication::setCursorFlashTime(0);
    Application.Initialize();
    CreateForms();
}

void stop()
{
    qDeleteAll(std::exchange(standIns, {}));
    if (Application.Forms().isEmpty())
        return;
    Application.DestroyForms();
    // Events posted for the windows just destroyed die with them; nothing of this book is
    // left for the next one.
    QApplication::processEvents();
}

void startShown()
{
    start();
    form(1)->Show();
    // The strip is looked up and tested again on each poll; activation is waited for only once it
    // is visible.
    if (!QTest::qWaitFor([] {
            return form(pagelist::menuStrip)->isVisible();
        }) ||
        !waitActive(form(pagelist::menuStrip)))
        QTest::qFail("the menu strip did not come up with the title page", __FILE__, __LINE__);
}

TForm *form(int n)
{
    return Application.Form(n);
}

void open(int n)
{
    TForm *f = form(n);
    f->Show();
    // Offscreen windows never activate by themselves.
    f->activateWindow();
    if (!waitActive(f))
        QTest::qFail(qPrintable(u"page %1 did not become active"_s.arg(n)), __FILE__, __LINE__);
}

bool waitActive(QWidget *w)
{
    return QTest::qWaitFor([w] {
        return QApplication::activeWindow() == w;
    });
}

namespace detail {

// Null when no child at any depth has the name. control() also treats a widget of another type as
// missing.
QWidget *find(int n, const QString &name)
{
    return form(n)->findChild<QWidget *>(name);
}

void failMissing(int n, const QString &name)
{
    QTest::qFail(qPrintable(u"page %1 has no %2 of the kind asked for"_s.arg(n).arg(name)),
                 __FILE__, __LINE__);
}

void keep(QWidget *standIn)
{
    standIns.append(standIn);
}

} // namespace detail

TEdit *field(int n, int i)
{
    return numbered<TEdit>(n, "Edit", i);
}

TRadioGroup *group(int n, int i)
{
    return numbered<TRadioGroup>(n, "RadioGroup", i);
}

TCheckBox *box(int n, int i)
{
    return numbered<TCheckBox>(n, "CheckBox", i);
}

QString labelText(int n, const char *name)
{
    return control<TLabel>(n, name)->text();
}

QStringList verdicts(int n, const QStringList &labels)
{
    QStringList texts;
    for (const QString &label : labels)
        texts << control<TLabel>(n, label)->text();
    return texts;
}

void typeInto(TEdit *field, const QString &text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    // With no text there is no key to replace the selection, so Delete has to clear it.
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
        return;
    }
    keys(field, text);
}

void keys(QWidget *to, const QString &text)
{
    for (const QChar c : text) {
        // The letter a (U+0061) goes through keyClick, the Cyrillic а (U+0430) through the branch
        // below.
        if (c.unicode() < 0x80) {
            QTest::keyClick(to, c.toLatin1());
        } else {
            // keyClicks knows only Latin-1 keys: Cyrillic letters and the like arrive as
            // key events that carry their text, as a keyboard layout sends them.
            QTest::sendKeyEvent(QTest::Press, to, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, to, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void fill(TEdit *field, const QString &text)
{
    typeInto(field, text);
    tab(field);
}

void fillFields(int n, int first, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        fill(field(n, first + i), texts.at(i));
}

void tab(QWidget *from)
{
    QTest::keyClick(from, Qt::Key_Tab);
}

void backtab(QWidget *from)
{
    QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
}

void choose(TRadioGroup *group, int item)
{
    auto *button = group->findChild<QRadioButton *>(u"Item%1"_s.arg(item));
    if (!button) {
        QTest::qFail(qPrintable(u"%1 has no item %2"_s.arg(group->objectName()).arg(item)),
                     __FILE__, __LINE__);
        return;
    }
    // Aims at the round mark near the left edge: a radio button ignores clicks outside its mark
    // and text, so the centre of a wide button with a short text could miss.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void tick(TCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

void answerGroup(int n, int first, const QStringList &texts, int retyped,
                 const QString &retypedText, bool closeAgain)
{
    fillFields(n, first, texts);
    if (retyped > 0)
        fill(field(n, retyped), retypedText);
    // With first = 4 and six texts the closing field is Edit9 (4 + 6 - 1). If that is also the
    // retyped field, its original text replaces the retyped one.
    if (closeAgain && !texts.isEmpty())
        fill(field(n, first + int(texts.size()) - 1), texts.last());
}

QStringList answerChoices(int n, int group, const QList<int> &items, int down,
                          const QStringList &labels)
{
    for (int item : items)
        choose(book::group(n, group), item);
    // The focus is asked for before every key, because Down can move it to another button of the
    // group.
    for (int i = 0; i < down; ++i)
        QTest::keyClick(focused(n), Qt::Key_Down);
    return verdicts(n, labels);
}

QStringList onlyVerdict(int count, int which, const QString &verdict)
{
    // With count 4 and which 2 the result is empty, verdict, empty, empty. which must lie between
    // 1 and count.
    QStringList texts(count);
    texts[which - 1] = verdict;
    return texts;
}

void navigate(int from, const char *button, int to)
{
    QTest::mouseClick(control<QPushButton>(from, button), Qt::LeftButton);
    // Checked without waiting, so the page has to be hidden by the time the click returns. If it
    // is not, the target page is not waited for.
    if (form(from)->isVisible())
        QTest::qFail(qPrintable(u"page %1 is still visible after %2"_s.arg(from).arg(
                         QString::fromLatin1(button))),
                     __FILE__, __LINE__);
    else if (!waitActive(form(to)))
        QTest::qFail(
            qPrintable(u"%1 of page %2 did not bring up page %3"_s.arg(QString::fromLatin1(button))
                           .arg(from)
                           .arg(to)),
            __FILE__, __LINE__);
}

QList<int> visiblePages()
{
    QList<int> pages;
    for (int n = 1; n <= pagelist::count; ++n)
        if (form(n)->isVisible())
            pages.append(n);
    return pages;
}

int activePage()
{
    for (int n = 1; n <= pagelist::count; ++n)
        if (QApplication::activeWindow() == form(n))
            return n;
    return 0;
}

void hideAllPages()
{
    for (int n = 2; n <= pagelist::count; ++n)
        if (n != pagelist::menuStrip)
            form(n)->Hide();
}

// Keyed by object name in one map, so two snapshots can be compared directly. A choice is stored
// as its index, a tick as 1 or 0.
Contents contents(const TForm *page)
{
    Contents c;
    for (const TEdit *e : page->findChildren<TEdit *>())
        c.insert(e->objectName(), e->text());
    for (const TLabel *l : page->findChildren<TLabel *>())
        c.insert(l->objectName(), l->text());
    for (const TRadioGroup *g : page->findChildren<TRadioGroup *>())
        c.insert(g->objectName(), QString::number(g->itemIndex()));
    for (const TCheckBox *b : page->findChildren<TCheckBox *>())
        c.insert(b->objectName(), QString::number(b->isChecked()));
    return c;
}

QWidget *focused(int n)
{
    return form(n)->focusWidget();
}

QString focusName(QWidget *w)
{
    if (w && qobject_cast<TRadioGroup *>(w->parentWidget()))
        return w->parentWidget()->objectName();
    return w ? w->objectName() : QString();
}

QStringList walkTabOrder(int n, const QString &first)
{
    control<QWidget>(n, first)->setFocus(Qt::TabFocusReason);
    // Starts with the name that really has the focus, so a control that refused it shows up in the
    // result.
    QStringList walked{focusName(focused(n))};
    for (int i = 0; i < maxTabStops; ++i) {
        tab(focused(n));
        walked << focusName(focused(n));
        // If `first` never comes round again, the loop ends at its limit and the list holds 65
        // names: the start and 64 stops.
        if (walked.last() == first)
            break;
    }
    return walked;
}

} // namespace book
