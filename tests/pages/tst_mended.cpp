// The author's texts are shown as written, typos and look-alike letters included, except
// where code as printed does not compile, computes a wrong result for inputs its own problem
// invites, or states a false fact. Those texts are mended, and this table is the one list of
// them: each with what the page now shows, what it showed before and why. A page that shows
// its old text again fails here; the listings test runs the mended programs.

#include "frame/image.h"
#include "frame/radiogroup.h"
#include "tests/support/book.h"

#include <QLabel>
#include <QtTest>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

struct Mend
{
    int page;
    const char *element; // a label, a choice group (with item), a picture, or labels read
                         // line after line as one listing
    int item;            // the choice item, or -1
    QString now;         // for a picture: a phrase of its description
    QString was;
    const char *why;
};

const QList<Mend> mends = {
    {3, "Label12", -1, u"m,n,pr:real;"_s, u"m,n,pt:real;"_s,
     "the next lines use pr: as printed, «Identifier not found»"},
    {8, "Label10", -1, u"5 <> 7"_s, u"5 < > 7"_s, "a blank inside an operator does not compile"},
    {8, "Label12", -1, u"8 <= 6"_s, u"8 < = 6"_s, "a blank inside an operator does not compile"},
    {9, "Image2", -1, u"Random(x) — случайное число от 0 до x−1,"_s,
     u"Random(x) — случайное число от 0 до x,"_s,
     "random(5) gives 0 to 4, as page 40 says"},
    {9, "Image2", -1, u"Sqr(x) — квадрат x, аргумент целый или вещественный, результат целый или вещественный"_s,
     u"Sqr(x) — квадрат x, аргумент целый или вещественный, результат вещественный"_s,
     "sqr keeps the type of its argument, as abs does"},
    {10, "Label12", -1, u"Операции отношения: =, <>, <, >, <=, >=."_s,
     u"Операции отношения: =, <>, <, >, <= ,> =."_s, "a blank inside an operator does not compile"},
    {11, "Label13", -1, u"5.  frac(2.56)+round(3.74)"_s, u"5.  frac(2.56)+round(3.74"_s,
     "the key 4.56 is for the closed expression"},
    {14, "RadioGroup1", 0, u"  c:=a+b;"_s, u"  \u0441:=a+b;"_s,
     "a Cyrillic с made the right assignment of the exercise a compile error"},
    {19, "Label10", -1, u"a:=5; b:=10; c:=0;\nif a>b then  \nbegin \nwriteln(a,'>',b);  \nc:=a-b;\nend; \nc:=b-a; \nwriteln(c);"_s,
     u"a:=5; b:=10; c:=0;\nif a>b then  \nbegin \nwriteln(a,'>',b);  \nc:=a-b;\nend \nc:=b-a; \nwriteln(c);"_s,
     "without the «;» after end the next statement does not compile"},
    {33, "Label18", -1, u"i,n:word; sum:longint;"_s, u"i,n,sum:word;"_s,
     "the sum overflows a word from N = 512: N = 1000 printed 53892"},
    {33, "Label30", -1, u"i,n:word; sum:longint;"_s, u"i,n,sum:word;"_s,
     "the sum overflows a word from N = 512: N = 1000 printed 53892"},
    {34, "Label21 Label29 Label30 Label22 Label24 Label25 Label34 Label35", -1,
     u"readln(x);\n"
     "f:=false;\n"
     "repeat\n"
     "writeln('Введите следующее число последовательности');\n"
     "readln(y);\n"
     "if x=y then f:=true;\n"
     "x:=y;\n"
     "until y=0;"_s,
     u"readln(x);\n"
     "writeln('Введите следующее число последовательности');\n"
     "readln(y);\n"
     "repeat\n"
     "if x=y then f:=true;\n"
     "x:=y;\n"
     "writeln('Введите следующее число последовательности');\n"
     "readln(y);"_s,
     "f was never set to false, and a 0 typed as the second number did not end the input: "
     "7 0 7 7 0 answered «есть равные»"},
    {35, "Label27", -1, u"n,i:integer; f:longint;"_s, u"f,n,i:integer; "_s,
     "8! printed -25216 with a 16-bit integer"},
    {35, "Label13", -1, u"Вычислить факториал числа N (N! = 1*2*3*...*N, N ≤ 12)"_s,
     u"Вычислить факториал числа N (N! = 1*2*3*...*N)"_s, "13! overflows a longint"},
    {39, "Label19", -1, u"var \nA: array[1..30] of real;\nB: array[-3..6] of integer;"_s,
     u"var \nA: array[1..30] of real;\nB: array[-3..6] of integerl;"_s, "integerl is no type"},
    {57, "Label22", -1, u"'abcd'<'abcdef'"_s, u"'ab\u0441d'<'abcdef'"_s,
     "with a Cyrillic с the comparison is false, not the true the page explains"},
    {58, "Label22", -1, u"length(s)"_s, u"lenght(s)"_s, "lenght is no function"},
    {58, "Label33", -1, u"ord(c)"_s, u"ord(\u0441)"_s,
     "a Cyrillic с is no identifier: the call does not compile"},
};

QString shown(const Mend &m)
{
    const QString element = QString::fromLatin1(m.element);
    if (m.item >= 0) {
        auto *group = book::control<TRadioGroup>(m.page, element);
        return group ? group->items().value(m.item) : QString();
    }
    if (auto *image = qobject_cast<TImage *>(book::detail::find(m.page, element))) {
        const PictureInfo *info = pictureInfo(image->asset());
        return info ? QString::fromUtf8(info->description) : QString();
    }
    QStringList lines;
    for (const QString &name : element.split(u' ')) {
        auto *label = book::control<QLabel>(m.page, name);
        if (!label)
            return {};
        lines.append(label->text());
    }
    return lines.join(u'\n');
}

} // namespace

class TestMended final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void showsTheMendedText_data();
    void showsTheMendedText();
};

void TestMended::showsTheMendedText_data()
{
    QTest::addColumn<int>("index");
    for (qsizetype i = 0; i < mends.size(); ++i) {
        const Mend &m = mends.at(i);
        QString name = u"page %1 %2"_s.arg(m.page).arg(
            QString::fromLatin1(m.element).section(u' ', 0, 0));
        if (m.item >= 0)
            name += u" item %1"_s.arg(m.item);
        else if (!std::strncmp(m.element, "Image", 5)) // a picture's mends, by their function
            name += u' ' + m.now.section(u' ', 0, 0);
        QTest::newRow(qPrintable(name)) << int(i);
    }
}

void TestMended::showsTheMendedText()
{
    QFETCH(int, index);
    const Mend &m = mends.at(index);
    const QString text = shown(m);
    if (qobject_cast<TImage *>(book::detail::find(m.page, QString::fromLatin1(m.element)))) {
        QVERIFY2(text.contains(m.now), qPrintable(u"the picture's description lacks «%1» (%2)"_s
                                                      .arg(m.now, QString::fromUtf8(m.why))));
        QVERIFY2(!text.contains(m.was), qPrintable(u"the picture's description still says «%1»"_s
                                                       .arg(m.was)));
        return;
    }
    QVERIFY2(text != m.was, qPrintable(u"still as printed: %1"_s.arg(QString::fromUtf8(m.why))));
    QCOMPARE(text, m.now);
}

QTEST_MAIN(TestMended)
#include "tst_mended.moc"
