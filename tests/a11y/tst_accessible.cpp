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
        for (int n = 1; n <= 64; ++n)
            QTest::addRow("page %d", n) << n;
    }

    void everyPage()
    {
        QFETCH(int, page);
        TForm *form = book::form(page);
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
};

QTEST_MAIN(Accessible)
#include "tst_accessible.moc"
