// Every exercise of the book through the same cases, driven with real keys and clicks: the
// right answers in tab order, each field wrong in turn and put right again, the closing
// field left first, the check-box pattern in every order; and after every step every
// feedback label of the page against what the checking rules say it must show. The rows
// come from tests/support/exercises.cpp; what is special to one page stays in its
// chapter's test.

#include "frame/checkbox.h"
#include "frame/edit.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"
#include "frame/textstyle.h"
#include "tests/support/book.h"
#include "tests/support/exercises.h"

#include <QApplication>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using exercises::Exercise;
using exercises::Field;
using exercises::Kind;

Q_DECLARE_METATYPE(Exercise)

namespace {

// What each feedback label of one page must show, worked out from the checking rules as
// the student's steps arrive: flags set when a field is left, verdicts when the closing field
// is left, a choice or a click on the panel.
class Expected
{
public:
    explicit Expected(int page) : m_page(page), m_list(exercises::onPage(page)) {}

    // The focus moves from control `from` (empty: none) to control `to`.
    void focusMoves(const QString &to)
    {
        if (!m_focus.isEmpty() && m_focus != to)
            left(m_focus);
        m_focus = to;
    }
    // Tab from the focused control: the next stop of the page's tab order.
    void tabbed()
    {
        const QStringList stops = exercises::tabOrder(m_page);
        const qsizetype at = stops.indexOf(m_focus);
        focusMoves(stops.at((at + 1) % stops.size()));
    }
    void typed(const QString &field, const QString &text)
    {
        for (qsizetype n = 1; n <= text.size(); ++n) {
            m_texts[field] = text.left(n);
            changed(field);
        }
        if (text.isEmpty()) {
            m_texts[field] = QString();
            changed(field);
        }
    }
    void chose(const QString &group, int item)
    {
        focusMoves(group);
        m_chosen[group] = item;
        const Exercise *own = owner(group);
        for (const Exercise &e : m_list)
            if (e.kind == Kind::Choice && (&e == own || (own->sharedHandler && e.sharedHandler)))
                m_labels[e.label] = verdictText(m_chosen.value(e.group, -1) == e.key);
    }
    void toggled(int box)
    {
        focusMoves(u"CheckBox%1"_s.arg(box));
        m_ticked[box] = !m_ticked.value(box);
    }
    void panelClicked()
    {
        for (const Exercise &e : m_list)
            if (e.kind == Kind::CheckBoxes) {
                bool right = true;
                for (int i = 1; i <= 6; ++i)
                    right = right && m_ticked.value(i) == e.ticked.contains(i);
                m_labels[e.label] = verdictText(right);
            }
    }

    QStringList labels() const
    {
        QStringList texts;
        for (const Exercise &e : m_list)
            texts << m_labels.value(e.label);
        return texts;
    }
    QStringList shown() const
    {
        QStringList texts;
        for (const Exercise &e : m_list)
            texts << book::labelText(m_page, qPrintable(e.label));
        return texts;
    }

private:
    static QString verdictText(bool right) { return right ? book::right : book::wrong; }

    const Exercise *owner(const QString &control) const
    {
        for (const Exercise &e : m_list) {
            if (e.group == control)
                return &e;
            for (const Field &f : e.fields)
                if (f.name == control)
                    return &e;
        }
        return nullptr;
    }
    static bool accepted(const Field &f, const QString &text) { return f.accepted.contains(text); }
    // The texts this book's number checks read: plain digits (what the rows type).
    static bool readable(const QString &text)
    {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.isDigit();
        });
    }

    void left(const QString &control)
    {
        const Exercise *e = owner(control);
        if (!e)
            return;
        const QString text = m_texts.value(control);
        switch (e->kind) {
        case Kind::TextMatch:
            m_labels[e->label] = verdictText(accepted(e->fields.first(), text));
            break;
        case Kind::Grouped: {
            for (const Field &f : e->fields)
                if (f.name == control)
                    m_flags[control] = accepted(f, text);
            if (control != e->closing())
                break;
            bool all = true;
            for (const Field &f : e->fields)
                all = all && m_flags.value(f.name);
            m_labels[e->label] = verdictText(all);
            break;
        }
        case Kind::NumberList: {
            bool right = true;
            for (const Field &f : e->fields) {
                const QString t = m_texts.value(f.name);
                if (!readable(t))
                    return;
                right = right && t.toInt() == f.accepted.first().toInt();
            }
            m_labels[e->label] = verdictText(right);
            break;
        }
        default:
            break;
        }
    }
    void changed(const QString &field)
    {
        const Exercise *e = owner(field);
        const QString text = m_texts.value(field);
        if (e && e->kind == Kind::NumberOnChange && readable(text))
            m_labels[e->label] = verdictText(text.toInt() == e->fields.first().accepted.first().toInt());
    }

    int m_page;
    QList<Exercise> m_list;
    QString m_focus;
    QMap<QString, QString> m_texts;
    QMap<QString, bool> m_flags;
    QMap<QString, int> m_chosen;
    QMap<int, bool> m_ticked;
    QMap<QString, QString> m_labels;
};

// Drives one page as a student does and keeps the expectation in step.
class Student
{
public:
    explicit Student(int page) : m_page(page), m_expected(page)
    {
        book::open(page);
        m_expected.focusMoves(book::focusName(book::focused(page)));
    }

    // Clicks into the field, types the text (replacing what was there) and leaves it by Tab.
    void answer(const QString &field, const QString &text)
    {
        TEdit *edit = book::control<TEdit>(m_page, field);
        if (QApplication::focusWidget() != edit) {
            QTest::mouseClick(edit, Qt::LeftButton);
            m_expected.focusMoves(field);
        }
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        book::keys(edit, text);
        m_expected.typed(field, text);
        book::tab(edit);
        m_expected.tabbed();
    }
    // Answers the fields in tab order: a click into the first, then Tab from field to field.
    void answerInTabOrder(const QList<Field> &fields, const QStringList &texts)
    {
        for (int i = 0; i < fields.size(); ++i) {
            if (i > 0)
                QCOMPARE(book::focusName(QApplication::focusWidget()), fields.at(i).name);
            answer(fields.at(i).name, texts.at(i));
        }
    }
    void choose(const QString &group, int item)
    {
        book::choose(book::control<TRadioGroup>(m_page, group), item);
        m_expected.chose(group, item);
    }
    // The Up or Down arrow in the focused choice group moves its choice by one.
    void arrow(const QString &group, int item, Qt::Key key)
    {
        QTest::keyClick(book::focused(m_page), key);
        m_expected.chose(group, item);
    }
    void tick(int box)
    {
        book::tick(book::box(m_page, box));
        m_expected.toggled(box);
    }
    void clickPanel()
    {
        QTest::mouseClick(book::control<TPanel>(m_page, "Panel1"), Qt::LeftButton, {},
                          exercises::freePanelSpot());
        m_expected.panelClicked();
    }

    // Every feedback label of the page as the rules say; `step` names the moment.
    void verify(const QString &step) const
    {
        const QStringList shown = m_expected.shown();
        const QStringList expected = m_expected.labels();
        if (shown != expected)
            QTest::qFail(qPrintable(u"page %1, %2: the labels show [%3], not [%4]"_s.arg(m_page)
                                        .arg(step, shown.join(u" | "), expected.join(u" | "))),
                         __FILE__, __LINE__);
    }

private:
    int m_page;
    Expected m_expected;
};

QStringList rightTexts(const Exercise &e)
{
    QStringList texts;
    for (const Field &f : e.fields)
        texts << f.accepted.first();
    return texts;
}

void addRows(bool (*which)(const Exercise &))
{
    QTest::addColumn<Exercise>("exercise");
    for (const Exercise &e : exercises::all())
        if (which(e))
            QTest::addRow("%s (page %d)", qPrintable(e.number), e.page) << e;
}

// Times New Roman in the embedded face the pages use.
bool serif(const QFont &font)
{
    return font.family() == QString::fromUtf16(textstyle::serifFamily);
}

} // namespace

class TestExercises final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void tabOrder_data();
    void tabOrder();
    void rightThenEachFieldWrongInTurn_data() { addRows([](const Exercise &) { return true; }); }
    void rightThenEachFieldWrongInTurn();
    void closingFieldLeftFirst_data();
    void closingFieldLeftFirst();
    void boxPattern_data();
    void boxPattern();
    void answersSurviveLeavingThePage_data() { tabOrder_data(); }
    void answersSurviveLeavingThePage();
};

void TestExercises::tabOrder_data()
{
    QTest::addColumn<int>("page");
    for (int page : exercises::pages())
        QTest::addRow("page %d", page) << page;
}

void TestExercises::tabOrder()
{
    QFETCH(int, page);
    const QStringList stops = exercises::tabOrder(page);
    book::open(page);
    QCOMPARE(book::focusName(book::focused(page)), stops.first());
    QCOMPARE(book::walkTabOrder(page, stops.first()), stops + QStringList{stops.first()});
}

void TestExercises::rightThenEachFieldWrongInTurn()
{
    QFETCH(Exercise, exercise);
    const Exercise &e = exercise;
    Student student(e.page);
    switch (e.kind) {
    case Kind::Choice: {
        auto *group = book::control<TRadioGroup>(e.page, e.group);
        QCOMPARE(group->findChildren<QRadioButton *>().size(), e.items);
        auto *keyItem = group->findChild<QRadioButton *>(u"Item%1"_s.arg(e.key));
        QVERIFY(keyItem);
        QCOMPARE(keyItem->text(), e.keyText);
        student.choose(e.group, e.key);
        student.verify(u"the key item"_s);
        for (int item = 0; item < e.items; ++item) {
            if (item == e.key)
                continue;
            student.choose(e.group, item);
            student.verify(u"item %1"_s.arg(item));
            student.choose(e.group, e.key);
            student.verify(u"the key item after item %1"_s.arg(item));
        }
        // The arrow keys move the choice off the key and back.
        const bool last = e.key == e.items - 1;
        student.arrow(e.group, last ? e.key - 1 : e.key + 1, last ? Qt::Key_Up : Qt::Key_Down);
        student.verify(u"an arrow off the key"_s);
        student.arrow(e.group, e.key, last ? Qt::Key_Down : Qt::Key_Up);
        student.verify(u"an arrow back to the key"_s);
        break;
    }
    case Kind::CheckBoxes:
        for (int box : e.ticked)
            student.tick(box);
        student.clickPanel();
        student.verify(u"the right boxes"_s);
        break;
    default: {
        student.answerInTabOrder(e.fields, rightTexts(e));
        student.verify(u"the right answers in tab order"_s);
        const Field &closing = e.fields.last();
        for (const Field &f : e.fields)
            for (const QString &wrongText : Exercise::wrongTexts(f)) {
                const QString as = u" as \""_s + wrongText + u'"';
                student.answer(f.name, wrongText);
                student.verify(f.name + as);
                if (f.name != closing.name) {
                    student.answer(closing.name, closing.accepted.first());
                    student.verify(f.name + as + u", the closing field left again"_s);
                }
                student.answer(f.name, f.accepted.first());
                student.verify(f.name + u" right again"_s);
                if (f.name != closing.name) {
                    student.answer(closing.name, closing.accepted.first());
                    student.verify(f.name + u" right again, the closing field left again"_s);
                }
            }
        // Every accepted spelling counts, in each field.
        for (const Field &f : e.fields)
            for (const QString &text : f.accepted.mid(1)) {
                student.answer(f.name, text);
                student.answer(closing.name, closing.accepted.first());
                student.verify(f.name + u" as "_s + text);
            }
        break;
    }
    }
    QCOMPARE(book::labelText(e.page, qPrintable(e.label)), book::right);

    // The verdict in the feedback-label style, at its place, grown to fit.
    auto *label = book::control<TLabel>(e.page, e.label);
    QCOMPARE(label->pos(), e.labelAt);
    const QFont font = label->font();
    QVERIFY2(serif(font), qPrintable(font.family()));
    QCOMPARE(font.pixelSize(), 16);
    QVERIFY(font.bold());
    QVERIFY(font.italic());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    const QFontMetrics metrics(font);
    QVERIFY(label->width() >= metrics.horizontalAdvance(book::right));
    QVERIFY(label->height() >= metrics.height());

    // Every answer field in its row's colour and in the answer-field style (page 3's Edit7
    // keeps the toolkit's font).
    for (const Field &f : e.fields) {
        auto *edit = book::control<TEdit>(e.page, f.name);
        QCOMPARE(edit->palette().color(QPalette::Text), f.colour);
        if (e.kind == Kind::NumberOnChange)
            continue;
        QVERIFY2(serif(edit->font()), qPrintable(f.name));
        QCOMPARE(edit->font().pixelSize(), 13);
        QVERIFY(!edit->font().bold() && !edit->font().italic());
    }
}

void TestExercises::closingFieldLeftFirst_data()
{
    addRows([](const Exercise &e) { return e.kind == Kind::Grouped; });
}

void TestExercises::closingFieldLeftFirst()
{
    QFETCH(Exercise, exercise);
    Student student(exercise.page);
    const Field &closing = exercise.fields.last();
    student.answer(closing.name, closing.accepted.first());
    student.verify(u"only the closing field left"_s);
    QCOMPARE(book::labelText(exercise.page, qPrintable(exercise.label)), book::wrong);
    student.answerInTabOrder(exercise.fields, rightTexts(exercise));
    student.verify(u"then every field in tab order"_s);
}

void TestExercises::boxPattern_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QList<int>>("clicks");
    for (const Exercise &e : exercises::all()) {
        if (e.kind != Kind::CheckBoxes)
            continue;
        QList<int> order = e.ticked;
        std::sort(order.begin(), order.end());
        do {
            QStringList names;
            for (int box : order)
                names << QString::number(box);
            QTest::addRow("%s: %s", qPrintable(e.number), qPrintable(names.join(u", "))) << e << order;
        } while (std::next_permutation(order.begin(), order.end()));
        for (int box = 1; box <= 6; ++box) {
            QTest::addRow("%s: %d clicked twice first", qPrintable(e.number), box)
                << e << QList<int>{box, box} + e.ticked;
            QList<int> oneOff = e.ticked;
            if (!oneOff.removeOne(box))
                oneOff << box;
            QTest::addRow("%s: %d %s", qPrintable(e.number), box,
                          e.ticked.contains(box) ? "left out" : "ticked too")
                << e << oneOff;
        }
        QTest::addRow("%s: no box", qPrintable(e.number)) << e << QList<int>{};
    }
}

void TestExercises::boxPattern()
{
    QFETCH(Exercise, exercise);
    QFETCH(QList<int>, clicks);
    Student student(exercise.page);
    for (int box : clicks) {
        student.tick(box);
        student.verify(u"box %1 clicked"_s.arg(box));
    }
    student.clickPanel();
    student.verify(u"the panel clicked"_s);
}

// Every exercise of the page answered, one of them wrong; Back to the page before and its
// Forward back here: every answer and verdict as it was.
void TestExercises::answersSurviveLeavingThePage()
{
    QFETCH(int, page);
    book::open(page);
    const QList<Exercise> list = exercises::onPage(page);
    for (const Exercise &e : list)
        exercises::answer(e, &e == &list.first() ? 0 : -1);
    const book::Contents before = book::contents(book::form(page));
    QCOMPARE(before.value(list.first().label), book::wrong);
    QCOMPARE(before.value(list.last().label), list.size() > 1 ? book::right : book::wrong);
    QTest::mouseClick(book::control<QPushButton>(page, "Button1"), Qt::LeftButton);
    QTRY_VERIFY(!book::form(page)->isVisible() && book::activePage() > 1 &&
                book::activePage() != pagelist::menuStrip);
    book::navigate(book::activePage(), "Button2", page);
    QCOMPARE(book::contents(book::form(page)), before);
}

QTEST_MAIN(TestExercises)
#include "tst_exercises.moc"
