// Page 46, arrays: the Forward button clicked while a field still has the focus. The cases
// every exercise shares are tst_exercises.

#include "frame/edit.h"
#include "tests/support/book.h"

#include <QEvent>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using book::field;
using book::navigate;
using book::right;

// Exercise 9.5 in Edit4 to Edit9, in field-number (and tab) order.
const QStringList rightPrints{u"5"_s, u"15"_s, u"65"_s, u"1"_s, u"0"_s, u"8"_s};

// Notes what a label shows at the moment its page is hidden.
class HideWatch final : public QObject
{
public:
    HideWatch(QWidget *page, QLabel *label) : m_label(label) { page->installEventFilter(this); }
    QString seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            seen = m_label->text();
        return false;
    }

private:
    QLabel *m_label;
};

} // namespace

class TestChapter9 final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void forwardLeavesTheClosingFieldBeforeHiding();
};

// A click on Forward while the closing field has the focus: the field is left, and its
// verdict written, before the page is hidden.
void TestChapter9::forwardLeavesTheClosingFieldBeforeHiding()
{
    book::open(46);
    book::fillFields(46, 4, rightPrints.mid(0, 5));
    book::typeInto(field(46, 9), rightPrints.at(5));
    HideWatch watch(book::form(46), book::control<QLabel>(46, "Label8"));
    navigate(46, "Button2", 47);
    QCOMPARE(watch.seen, right);
    navigate(47, "Button1", 46);
    QCOMPARE(book::verdicts(46, {u"Label7"_s, u"Label8"_s}), (QStringList{QString(), right}));
    QCOMPARE(field(46, 9)->text(), rightPrints.at(5));
}

QTEST_MAIN(TestChapter9)
#include "tst_chapter9.moc"
