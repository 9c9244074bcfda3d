#include "tests/support/book.h"

#include "app/registry.h"
#include "frame/application.h"
#include "frame/edit.h"
#include "frame/radiogroup.h"

#include <QApplication>
#include <QRadioButton>

namespace book {

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot raise windows and says so on every Show(); that is noise.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    previousHandler(type, context, message);
}
} // namespace

void start()
{
    if (!Application.Forms().isEmpty())
        return;
    previousHandler = qInstallMessageHandler(quietHandler);
    QApplication::setCursorFlashTime(0);
    Application.Initialize();
    CreateForms();
}

void startShown()
{
    start();
    form(1)->Show();
    if (!QTest::qWaitFor([] {
            return form(25)->isVisible();
        }) ||
        !QTest::qWaitForWindowActive(form(25)))
        qFatal("the menu strip did not come up with the title page");
}

TForm *form(int n)
{
    return Application.Forms().at(n - 1);
}

void open(int n)
{
    TForm *f = form(n);
    f->Show();
    // Offscreen windows never activate by themselves.
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f))
        qFatal("page %d did not become active", n);
}

QString labelText(int n, const char *name)
{
    return control<TLabel>(n, name)->text();
}

void typeInto(TEdit *field, const QString &text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
        return;
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            // keyClicks knows only Latin-1 keys: Cyrillic letters and the like arrive as
            // key events that carry their text, as a keyboard layout sends them.
            QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void fill(TEdit *field, const QString &text)
{
    typeInto(field, text);
    tab(field);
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
    auto *button = group->findChild<QRadioButton *>(QStringLiteral("Item%1").arg(item));
    if (!button)
        qFatal("choice group has no item %d", item);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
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
    form(n)->findChild<QWidget *>(first)->setFocus(Qt::TabFocusReason);
    QStringList walked{focusName(focused(n))};
    // A page has at most a few dozen stops; a walk that never comes back stops here.
    for (int i = 0; i < 64; ++i) {
        tab(focused(n));
        walked << focusName(focused(n));
        if (walked.last() == first)
            break;
    }
    return walked;
}

} // namespace book
