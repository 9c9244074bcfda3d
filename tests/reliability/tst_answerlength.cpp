// Answers longer than a line edit keeps by default (32 767 characters) reach their checks
// whole: a long paste is judged as pasted, never by its first part.

#include "frame/edit.h"
#include "tests/support/book.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Replaces the field's text by a paste from the clipboard, as Ctrl+V does for a student.
void paste(TEdit *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

QString repeated(QChar c, int n)
{
    return QString(n, c);
}

} // namespace

class TestAnswerLength final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void numberFieldReadsTheWholePaste_data();
    void numberFieldReadsTheWholePaste();
    void groupedFieldKeepsTheWholePaste();
};

void TestAnswerLength::numberFieldReadsTheWholePaste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");

    // Page 3's Edit7 holds "2" (and shows «не верно») before each paste; its key is 1.
    QTest::newRow("the value 1 after a long prefix of junk is unreadable")
        << repeated(u'0', 32766) + u'1' + repeated(u'x', 67233) << book::wrong;
    QTest::newRow("the value 1 written with 99 999 leading zeros")
        << repeated(u'0', 99999) + u'1' << book::right;
    QTest::newRow("the value 1 after 99 999 blanks") << repeated(u' ', 99999) + u'1' << book::right;
    QTest::newRow("the value 2 after 40 000 tabs") << repeated(u'\t', 40000) + u'2' << book::wrong;
}

void TestAnswerLength::numberFieldReadsTheWholePaste()
{
    QFETCH(QString, text);
    QFETCH(QString, verdict);

    book::open(3);
    TEdit *edit = book::field(3, 7);
    book::typeInto(edit, u"2"_s);
    QCOMPARE(book::labelText(3, "Label3"), book::wrong);

    paste(edit, text);
    QCOMPARE(book::labelText(3, "Label3"), verdict);
    QCOMPARE(edit->text().size(), text.size());
}

void TestAnswerLength::groupedFieldKeepsTheWholePaste()
{
    // A student pastes a long text ending in the answer, then deletes the junk word in
    // front of it: what is left is what the group's closing field is judged by.
    book::open(7);
    book::fillFields(7, 1, {u"real"_s, u"char"_s, u"integer"_s, u"boolean"_s, u"byte"_s});
    TEdit *closing = book::field(7, 6);
    const QString text = repeated(u'x', 40000) + u" real"_s;
    paste(closing, text);
    QCOMPARE(closing->text(), text);

    QTest::keyClick(closing, Qt::Key_Home);
    QTest::keyClick(closing, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(closing, Qt::Key_Delete);
    QCOMPARE(closing->text(), u"real"_s);
    book::tab(closing);
    QCOMPARE(book::labelText(7, "Label1"), book::right);
}

QTEST_MAIN(TestAnswerLength)
#include "tst_answerlength.moc"
