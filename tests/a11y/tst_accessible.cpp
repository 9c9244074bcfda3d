// Every page, the ones filled later included, as a screen reader gets it through Qt's
// accessibility interfaces (the same on Windows as over AT-SPI): no control without a
// name, every control of an exercise tied to its exercise, every verdict to the exercise it
// judges, every picture described.

#include "tests/support/book.h"

#include "frame/checkbox.h"
#include "frame/edit.h"
#include "frame/image.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"

#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QString accessible(QWidget *w, QAccessible::Text what)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(what) : QString();
}

// Whether the page numbers exercises above this widget.
bool inExercise(QWidget *w)
{
    const QWidget *window = w->window();
    const int top = w->mapTo(window, QPoint(0, 0)).y();
    for (const TLabel *label : window->findChildren<TLabel *>())
        if (label->text().startsWith(u"Упражнение "_s) && label->textStyle() == TextStyle::Number &&
            label->mapTo(window, QPoint(0, 0)).y() <= top)
            return true;
    return false;
}

QString where(int n, const QWidget *w)
{
    return u"page %1, %2 (%3)"_s.arg(n).arg(w->objectName(),
                                            QString::fromLatin1(w->metaObject()->className()));
}

} // namespace

class Accessible final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void everyPage_data()
    {
        QTest::addColumn<int>("page");
        for (int n = 1; n <= pagelist::count; ++n)
            QTest::addRow("page %d", n) << n;
    }

    void everyPage()
    {
        QFETCH(int, page);
        // Shown, as a screen reader meets a window (the title page hands its activation on).
        TForm *form = book::form(page);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (QWidget *w : form->findChildren<QWidget *>()) {
            const QString name = accessible(w, QAccessible::Name).trimmed();
            const QString description = accessible(w, QAccessible::Description);
            const bool answers = qobject_cast<TEdit *>(w) || qobject_cast<TCheckBox *>(w) ||
                                 qobject_cast<TRadioGroup *>(w);
            if (answers || qobject_cast<QPushButton *>(w) || qobject_cast<QRadioButton *>(w) ||
                qobject_cast<TImage *>(w))
                QVERIFY2(!name.isEmpty(), qPrintable(where(page, w) + u" has no name"_s));
            if (answers && inExercise(w))
                QVERIFY2(name.startsWith(u"Упражнение "_s) ||
                             description.startsWith(u"Упражнение "_s),
                         qPrintable(where(page, w) + u" does not say its exercise: «"_s + name +
                                    u"»"_s));
            if (auto *label = qobject_cast<TLabel *>(w);
                label && label->textStyle() == TextStyle::Feedback && inExercise(w))
                QVERIFY2(
                    description.startsWith(u"Упражнение "_s),
                    qPrintable(where(page, w) + u": a verdict that does not say its exercise"_s));
        }
    }

    // The kinds of neighbour a name comes from, one page each.
    void names_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("a field right of its item") << 11 << u"Edit6"_s << u"6. sqrt(16)-sqr(2)"_s;
        QTest::newRow("a field under its program fragment")
            << 14 << u"Edit2"_s << u"1. a:=5; b:=7; t:=a; a:=b; b:=t; write(a,b);"_s;
        QTest::newRow("a check box beside its code, on a panel")
            << 28 << u"CheckBox6"_s
            << u"case m of 'а': write('А'); 'б': write('Б'); 'в': write('В'); end;"_s;
        QTest::newRow("a sentence with its bold term in place")
            << 12 << u"Label11"_s
            << u"Запись b:=b+2; означает: к значению переменной b прибавить 2 и результат снова "
               u"записать в переменную b."_s;
    }

    void names()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(QString, name);
        book::open(page);
        QCOMPARE(accessible(book::control(page, control), QAccessible::Name), name);
    }

    // The term is read inside its sentence, not a second time on its own.
    void overlaidTermIsReadOnce()
    {
        book::open(12);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(book::form(12));
        QAccessibleInterface *term =
            QAccessible::queryAccessibleInterface(book::control(12, "Label3"));
        QVERIFY(window && term);
        QCOMPARE(window->indexOfChild(term), -1);
        QVERIFY(window->indexOfChild(
                    QAccessible::queryAccessibleInterface(book::control(12, "Label11"))) >= 0);
    }
};

QTEST_MAIN(Accessible)
#include "tst_accessible.moc"
