// Every page, the ones filled later included, as a screen reader gets it through Qt's
// accessibility interfaces (the same on Windows as over AT-SPI): no control without a
// name, every control of an exercise tied to its exercise, every verdict to the exercise it
// judges, every picture described.

#include "tests/support/book.h"
#include "tests/support/exercises.h"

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

// The full name of a control on every exercise page, and of every answer field on the
// pages whose grids of program fragments lie close together: each field is named after its
// own fragment, the one to its right, never the previous column's.
struct Named
{
    int page;
    const char *control;
    QString name;
};

const Named fullNames[] = {
    {3, "Edit1", u"begin"_s},
    {3, "Edit7", u"Упражнение 1.3. Какой блок в предыдущем здании является не обязательным?"_s},
    {6, "RadioGroup1",
     u"Упражнение 2.1. Какое из этих значений нельзя присвоить переменной типа Integer?"_s},
    {7, "Edit1", u"1. Результат операции 10/2"_s},
    {10, "Edit1", u"Операции +, –, or;"_s},
    {11, "Edit1", u"1. 11 mod 4"_s},
    {14, "RadioGroup1", u"Упражнение 4.1. Укажите некорректную запись оператора присваивания:"_s},
    {16, "RadioGroup1",
     u"Упражнение 5.1. Укажите как в примере 5.1 нужно переписать оператор writeln что бы площадь "
     u"треугольника выводилась с точностью до двух знаков после запятой?"_s},
    {16, "Edit1", u"Вывод общего сопротивления."_s},
    {23, "RadioGroup1",
     u"Упражнение 6.1. Какое из следующих выражений представляет полную форму условного оператора?"_s},
    {28, "CheckBox1",
     u"case n of 1..5: write('от 1 до 5'); 6..10: write('от 6 до 10'); else write('ошибка ввода') "
     u"end;"_s},
    {36, "RadioGroup1",
     u"Упражнение 8.1. Переменная какого типа не может быть счетчиком цикла for?"_s},
    {37, "Edit1", u"for i:='a' to 'c' do"_s},
    {37, "Edit2", u"i:=0; n:=6; while i<=n do i:=i+2;"_s},
    {37, "Edit3", u"for i:=0 downto 10 do"_s},
    {37, "Edit4", u"i:=-10; repeat i:=i+2; until i<0;"_s},
    {37, "Edit5", u"i:=5; while i<0 do i:=i*3;"_s},
    {37, "Edit6", u"y:=0; for k:=2 to 5 do y:=y+k; y:=y-2; writeln(y);"_s},
    {37, "Edit7", u"s:=5; i:=0; while i>1 do Begin s:=s+i; i:=i-1; end; writeln(s);"_s},
    {37, "Edit8", u"g:=3; i:=1; repeat i:=2*i; g:=g+i until i>5; writeln(g);"_s},
    {37, "Edit9", u"a:=21; for i:= 3 downto 7 do a:=a-i; writeln(a);"_s},
    {37, "Edit10", u"a:=2; i:=5; while i> 2 do i:=i-1; a:=a+2*i; writeln(a);"_s},
    {37, "Edit11", u"m:=0; n:=2; repeat n:=2*n; m:=m+n until n<5; writeln(m);"_s},
    {45, "RadioGroup1", u"Упражнение 9.1. Что такое индекс в одномерном массиве?"_s},
    {46, "Edit1", u"Сколько элементов этого массива будут равны 0?"_s},
    {46, "Edit2", u"Сколько элементов этого массива будут равны 1?"_s},
    {46, "Edit3", u"Сколько элементов этого массива будут равны 2?"_s},
    {46, "Edit4", u"for i:=1 to 5 do a[i]:=5; for i:=6 to 10 do a[i]:=0; writeln(a[3]);"_s},
    {46, "Edit5", u"for i:=10 downto 1 do a[i]:=i*i-2*i; writeln(a[5]);"_s},
    {46, "Edit6",
     u"sum:=0; for i:=1 to 10 do begin a[i]:=i+1; sum:=sum+a[i]; end; writeln(sum);"_s},
    {46, "Edit7", u"for i:=1 to 10 do a[i]:=10-i; write (a[9]);"_s},
    {46, "Edit8", u"pr:=1; for i:=1 to 10 do begin a[i]:=i-1; pr:=pr*a[i]; end; writeln(pr);"_s},
    {46, "Edit9", u"s:=0; for i:=1 to 10 do a[i]:=8; s:=s+a[i]; writeln(s);"_s},
    {53, "RadioGroup1",
     u"Упражнение 10.1. Какой вид подпрограммы применяют, если в результате необходимо получить "
     u"несколько величин?"_s},
    {54, "Edit4",
     u"function F(k,x,b: real):real; begin F := k*x+b; end; begin writeln(f(2,3,4)); end."_s},
    {54, "Edit5",
     u"var a,b,i: integer; sr:real; function F(k,i:integer): integer; begin i:=0; while k>0 do "
     u"begin k:=k div 10; i:=i+1; end; F:=i; end; begin a:=89; b:=115; if F(a,i)>F(b,i) then "
     u"write(a) else write(b) end."_s},
    {54, "Edit6",
     u"var a, b, pr: integer; procedure P( var pr: integer; a, b: integer); begin pr:= a*b; end; "
     u"begin a := 6; b := 8; P(pr, a, b); writeln (pr); end."_s},
    {54, "Edit7",
     u"var a, b:integer; res:real; procedure P( var res:real; a,b:integer); begin if a>b then "
     u"res:= a/b else res:=b/a; end; begin a := 10; b := 3; P(res, a, b); writeln (res:4:1); end."_s},
    {54, "Edit8",
     u"var a,k,l: integer; sr:real; function F(k,l,n:integer):integer; begin k:=n div 10; l:=n "
     u"mod 10; F:=l*10+k; end; begin a:=25; writeln(F(k,l,a)); end."_s},
    {54, "Edit9",
     u"var a,b: integer; sr:real; function F(a,b:integer):real; Begin F:=(a+b)/2; End; Begin "
     u"a:=7; b:=4; sr:=F(a,b); write(sr:4:1); end."_s},
    {61, "RadioGroup1", u"Упражнение 11.1. Как следует описать строку s, длиной 10 символов?"_s},
    {62, "Edit1", u"pascal ? pascalABC"_s},
    {62, "Edit2", u"аглт ? аглн"_s},
    {62, "Edit3", u"ааааа ? аааг"_s},
    {62, "Edit4", u"s:='МАТЕМАТИКА'; n:=length(s); writeln(n);"_s},
    {62, "Edit5", u"s:='abcdefg'; st:='de'; n:=pos(st, s); writeln(n);"_s},
    {62, "Edit6", u"s:='абвгдеж'; for c:='б' to 'г' do delete(s, pos(c, s), 2); writeln(s);"_s},
    {62, "Edit7",
     u"s:='КАРАНДАШ'; n:=length(s); for i:=1 to n do if s[i]='А' then delete(s, i, 1); writeln(s);"_s},
    {62, "Edit8",
     u"s:='Е'; for c:='Д' downto 'Б' do s:=concat(c, s); s:=copy(s, 2, 2); writeln(s);"_s},
    {62, "Edit9",
     u"s:='ВЕЛОСИПЕДИСТ'; i:=1; n:=length(s); while i<n do begin delete(s, i, i+1); i:=i+2; end; "
     u"writeln(s);"_s},
};

// What the book tells a screen reader of its verdicts: the name of each notification object
// as it is shown, which is what Orca speaks.
class Said final : public QObject
{
public:
    Said() { qApp->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType())
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
                iface && iface->role() == QAccessible::Notification)
                texts.append(iface->text(QAccessible::Name));
        return false;
    }
};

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
        TForm *form = book::form(page);
        // Each control's name is declared in its page: there before the page is first shown.
        for (QWidget *w : form->findChildren<QWidget *>())
            if (qobject_cast<TEdit *>(w) || qobject_cast<TCheckBox *>(w) ||
                qobject_cast<TRadioGroup *>(w) || qobject_cast<TPanel *>(w))
                QVERIFY2(!w->accessibleName().trimmed().isEmpty(),
                         qPrintable(where(page, w) + u" declares no name"_s));
        // Shown, as a screen reader meets a window (the title page hands its activation on).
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

    // The kinds of neighbour a name comes from, one page each; the full names of the table
    // above; what describes a choice question about a program fragment, a field, the panel.
    void texts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("text");
        const int name = QAccessible::Name;
        const int description = QAccessible::Description;
        QTest::newRow("a field right of its item")
            << 11 << u"Edit6"_s << name << u"6. sqrt(16)-sqr(2)"_s;
        QTest::newRow("a field under its program fragment")
            << 14 << u"Edit2"_s << name << u"1. a:=5; b:=7; t:=a; a:=b; b:=t; write(a,b);"_s;
        QTest::newRow("a check box beside its code, on a panel")
            << 28 << u"CheckBox6"_s << name
            << u"case m of 'а': write('А'); 'б': write('Б'); 'в': write('В'); end;"_s;
        QTest::newRow("a sentence with its bold term in place")
            << 12 << u"Label11"_s << name
            << u"Запись b:=b+2; означает: к значению переменной b прибавить 2 и результат снова "
               u"записать в переменную b."_s;
        for (const Named &n : fullNames)
            QTest::addRow("page %d, %s", n.page, n.control)
                << n.page << QString::fromLatin1(n.control) << name << n.name;
        QTest::newRow("page 23, exercise 6.4, its fragment")
            << 23 << u"RadioGroup2"_s << description
            << u"x:=1; y:=5; z:=3; if (x<=z) ... (y<=z) then z:=z-x else z:=z-y;"_s;
        QTest::newRow("page 53, exercise 10.3, its fragment")
            << 53 << u"RadioGroup3"_s << description
            << u"procedure proizv (a,b,c: byte; var m,n:integer; var pr:real);"_s;
        QTest::newRow("page 62, a comparison field's exercise")
            << 62 << u"Edit1"_s << description
            << u"Упражнение 11.4. Сравните строки, расставив знаки <, > или =:"_s;
        // Read line by line, each comment after the line it explains; a formula after the
        // sentence that announces it, without the word that heads its description.
        QTest::newRow("a line of a listing with its comment")
            << 21 << u"Label18"_s << name
            << u"a,b,c,s,p:real; {a, b, c - стороны треугольника, p - полупериметр, s - площадь}"_s;
        QTest::newRow("a listing of several lines, comments after theirs")
            << 22 << u"Label23"_s << name
            << u"if d<0 then\nwriteln('корней нет') {если d<0, вывод сообщения \"корней нет\"}\n"
               u"else if d=0 then\nbegin\nx:=-b/(2*a);\n"
               u"writeln('x = ',x); {если d=0, вычисление и вывод единственного корня}\n"
               u"end else begin\nx1:=(-b-sqrt(d))/(2*a);\nx2:=(-b+sqrt(d))/(2*a);\n"
               u"writeln('x1 = ',x1, 'x2 = ',x2); {если d>0, вычисление и вывод корней уравнения}\n"
               u"end; end."_s;
        QTest::newRow("a formula laid over the blanks of its sentence")
            << 22 << u"Label13"_s << name
            << u"4. Если d=0, вычисление и вывод единственного корня уравнения по формуле x равно "
               u"-b, деленному на 2a."_s;
        QTest::newRow("a formula after the end of its sentence")
            << 22 << u"Label14"_s << name
            << u"5. Если d>0, вычисление и вывод корней по формулам x1 равно -b минус корень из d, "
               u"деленному на 2a; x2 равно -b плюс корень из d, деленному на 2a"_s;
        QTest::newRow("page 28, what the panel does")
            << 28 << u"Panel1"_s << description
            << u"Нажмите пробел или Enter, чтобы проверить ответ"_s;
    }

    void texts()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(int, what);
        QFETCH(QString, text);
        // Declared: the same before the page is first shown as once it is in front.
        QWidget *w = book::control(page, control);
        QCOMPARE(accessible(w, QAccessible::Text(what)), text);
        book::open(page);
        QCOMPARE(accessible(w, QAccessible::Text(what)), text);
    }

    // Each exercise of the table: its controls declare names that say its number, and so
    // does its verdict label's description. The verdict is said with the exercise it judges,
    // and the verdict of the control being answered is told from the others by that number.
    void exercisesDeclared_data()
    {
        QTest::addColumn<int>("index");
        const QList<exercises::Exercise> &all = exercises::all();
        for (qsizetype i = 0; i < all.size(); ++i)
            QTest::addRow("page %d, exercise %s", all.at(i).page, qPrintable(all.at(i).number))
                << int(i);
    }

    void exercisesDeclared()
    {
        QFETCH(int, index);
        const exercises::Exercise &e = exercises::all().at(index);
        const QString number = u"Упражнение "_s + e.number;
        QStringList controls;
        for (const exercises::Field &f : e.fields)
            controls.append(f.name);
        if (!e.group.isEmpty())
            controls.append(e.group);
        if (e.kind == exercises::Kind::CheckBoxes) {
            for (int i = 1; i <= 6; ++i)
                controls.append(u"CheckBox%1"_s.arg(i));
            controls.append(u"Panel1"_s);
        }
        QVERIFY(!controls.isEmpty());
        const auto says = [&number](const QString &text) {
            return text == number || text.startsWith(number + u". "_s);
        };
        for (const QString &name : std::as_const(controls)) {
            const QWidget *w = book::control(e.page, name);
            QVERIFY2(says(w->accessibleName()) || says(w->accessibleDescription()),
                     qPrintable(where(e.page, w) + u": «"_s + w->accessibleName() + u"», «"_s +
                                w->accessibleDescription() + u"»"_s));
        }
        QCOMPARE(book::control(e.page, e.label)->accessibleDescription(), number);
    }

    // Where the student is: the chapter and the place in it go with each page's caption;
    // the title page and the menu strip, which share a caption, are told apart.
    void windowNames_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("title page") << 1 << u"Зуммарит: титульный лист"_s;
        QTest::newRow("first page") << 2 << u"Структура программы. Глава 1, страница 1 из 2"_s;
        QTest::newRow("the worked example second in chapter 5")
            << 21 << u"Линейный алгоритм. Глава 5, страница 2 из 4"_s;
        QTest::newRow("and the page after it")
            << 16 << u"Линейный алгоритм. Глава 5, страница 3 из 4"_s;
        QTest::newRow("page 22 after 20") << 22 << u"Условный оператор. Глава 6, страница 4 из 6"_s;
        QTest::newRow("menu strip") << pagelist::menuStrip << u"Зуммарит: меню"_s;
        QTest::newRow("chapter 7 after the strip")
            << 26 << u"Оператор выбора. Глава 7, страница 1 из 4"_s;
        QTest::newRow("page 46") << 46 << u"Массивы. Глава 9, страница 8 из 9"_s;
        QTest::newRow("last page") << 63 << u"Обработка строк. Глава 11, страница 7 из 7"_s;
        QTest::newRow("bibliography, in no chapter") << 64 << u"Список литературы"_s;
    }

    void windowNames()
    {
        QFETCH(int, window);
        QFETCH(QString, name);
        QCOMPARE(accessible(book::form(window), QAccessible::Name), name);
    }

    // What says nothing is not read: the banner under every page, a verdict label no
    // check has written (on page 46 two of them are never written).
    void noise()
    {
        // Shown (the title page hands its activation on to the menu strip).
        book::form(1)->Show();
        QVERIFY(QTest::qWaitForWindowExposed(book::form(1)));
        QAccessibleInterface *title = QAccessible::queryAccessibleInterface(book::form(1));
        QVERIFY(title);
        QCOMPARE(
            title->indexOfChild(QAccessible::queryAccessibleInterface(book::control(1, "Image2"))),
            -1);
        book::open(46);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(book::form(46));
        QVERIFY(window);
        const auto read = [window](const char *name) {
            return window->indexOfChild(
                       QAccessible::queryAccessibleInterface(book::control(46, name))) >= 0;
        };
        QVERIFY(!read("Image1"));
        QVERIFY(!read("Label3"));
        QVERIFY(!read("Label7"));
        QVERIFY(read("Label12"));
        // A verdict, once written, is read where it stands.
        for (const char *field : {"Edit1", "Edit2", "Edit3"}) {
            book::control(46, field)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(book::control(46, field), Qt::Key_Tab);
        }
        QCOMPARE(book::labelText(46, "Label7"), book::wrong);
        QVERIFY(read("Label7"));
    }

    // Keys typed before the event loop comes round write the verdict of exercise 1.3 once
    // each; it is said once, with the text it holds then.
    void verdictSaidOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("one write") << u"1"_s << u"Упражнение 1.3: верно"_s;
        QTest::newRow("written twice, other verdict") << u"12"_s << u"Упражнение 1.3: не верно"_s;
        QTest::newRow("written twice, same verdict") << u"20"_s << u"Упражнение 1.3: не верно"_s;
    }

    void verdictSaidOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        book::open(3);
        Said notifications;
        book::typeInto(book::field(3, 7), typed);
        QTRY_VERIFY(!notifications.texts.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(notifications.texts, QStringList{said});
    }

    // A term, a comment, a formula is read inside the text it belongs to, not a second time
    // on its own.
    void readInTextOnce_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("whole");
        QTest::newRow("a bold term") << 12 << u"Label3"_s << u"Label11"_s;
        QTest::newRow("a comment") << 21 << u"Label14"_s << u"Label18"_s;
        QTest::newRow("a formula after its sentence") << 22 << u"Image5"_s << u"Label14"_s;
    }

    void readInTextOnce()
    {
        QFETCH(int, page);
        QFETCH(QString, part);
        QFETCH(QString, whole);
        book::open(page);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(book::form(page));
        QAccessibleInterface *inside =
            QAccessible::queryAccessibleInterface(book::control(page, part));
        QVERIFY(window && inside);
        QCOMPARE(window->indexOfChild(inside), -1);
        QVERIFY(window->indexOfChild(
                    QAccessible::queryAccessibleInterface(book::control(page, whole))) >= 0);
    }
};

QTEST_MAIN(Accessible)
#include "tst_accessible.moc"
