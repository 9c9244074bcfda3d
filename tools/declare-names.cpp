// Declares in each page's .ui what a screen reader reads of it, worked out from where its
// texts stand: the name and description of every answer field, choice group, check box and
// panel (the text beside it, its exercise's number and prompt), the exercise every verdict
// label judges, and the sentence or listing line that reads a term, formula or comment laid
// beside or over it. Run it after adding or moving a page's texts or controls, from the
// source tree, then review the diff:
//   cmake --build build --target declare-names && build/tools/declare-names pages
// What a page declares already is kept: a second run changes nothing.

#include "app/registry.h"
#include "frame/application.h"
#include "frame/checkbox.h"
#include "frame/edit.h"
#include "frame/image.h"
#include "frame/label.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"
#include "pages/pagelist.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Declared on a term, comment or picture that is read as part of the text beside it.
constexpr char kReadInText[] = "readInText";
// Declared on a control: the name of the text that describes it, such as the program
// fragment a choice question asks about. It becomes the control's description.
constexpr char kDescribedBy[] = "describedBy";

// Where a page's texts stand relative to each other, measured over every exercise page:
// a prompt starts at its number's left edge or at most 8 px further right (page 16's
// exercise 5.1 is the 8),
constexpr int kPromptIndent = 8;
// and 1 to 5 px below the number's last pixel row, while the exercise's first row of items
// or code starts 29 px below it or further: 24 takes every prompt and never that row.
constexpr int kPromptGap = 24;
// A field named by the text on its row: page 7's item texts end up to 196 px left of their
// fields, the farthest of any page that declares no label for its fields; 300 takes them
// all and still keeps a text from across the page (half its width and more) out.
constexpr int kMaxRowGap = 300;
// A field named by the text heading its column: on page 14 the program fragment ends 35 px
// above its field, the most of any page; 40 takes it with a little to spare.
constexpr int kMaxColumnGap = 40;
// A term laid over a run of blanks starts inside the run, or at most 8 px before it (one
// term of the book does).
constexpr int kTermLead = 8;
// A formula stands up to 76 px right of the end of the sentence that announces it (page
// 22's step 5); a picture further away is no part of a sentence. (A listing's comment may
// stand as far right of a short line as the page is wide: page 52 sets one 331 px after
// "begin".)
constexpr int kMaxFormulaGap = 100;

bool readInText(const QWidget *w)
{
    return w->property(kReadInText).toBool();
}

// Inside a sentence a formula is read without the word that heads its description
// ("Формула: p равно …"): the sentence says already what it is.
QString descriptionInText(const TImage *image)
{
    static const QRegularExpression head(u"^\\w+: "_s,
                                         QRegularExpression::UseUnicodePropertiesOption);
    const PictureInfo *info = pictureInfo(image->asset());
    return info ? QString::fromUtf8(info->description).remove(head) : QString();
}

// A text of the page, where it stands in the window.
struct Text
{
    const TLabel *label;
    QRect rect;
    QString words; // its lines joined, runs of blanks as one
};

// Lines of a program: the styles listings are set in.
bool isListing(TextStyle style)
{
    return style == TextStyle::Code || style == TextStyle::Number || style == TextStyle::Code15;
}

bool isExerciseNumber(const Text &t)
{
    return t.label->textStyle() == TextStyle::Number && t.words.startsWith(u"Упражнение "_s);
}

QRect place(const QWidget *window, const QWidget *w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

class Page
{
public:
    explicit Page(QWidget *window) : m_window(window)
    {
        for (const TLabel *label : window->findChildren<TLabel *>()) {
            if (label->textStyle() == TextStyle::Feedback || label->text().trimmed().isEmpty())
                continue;
            m_texts.append({label, rectOf(label), label->text().simplified()});
        }
    }

    QRect rectOf(const QWidget *w) const { return place(m_window, w); }

    const Text *named(const QString &name) const
    {
        for (const Text &t : m_texts)
            if (t.label->objectName() == name)
                return &t;
        return nullptr;
    }

    // The text the page declares a label of this control (Qt's buddy).
    const Text *buddyOf(const QWidget *control) const
    {
        for (const Text &t : m_texts)
            if (t.label->buddy() == control)
                return &t;
        return nullptr;
    }

    // The number label of the exercise a control at r belongs to: the nearest one above it.
    const Text *exercise(const QRect &r) const
    {
        const Text *best = nullptr;
        for (const Text &t : m_texts)
            if (isExerciseNumber(t) && t.rect.top() <= r.top() && t.rect.left() <= r.right() &&
                (!best || t.rect.top() > best->rect.top()))
                best = &t;
        return best;
    }

    // The text set directly under an exercise's number, flush with it.
    const Text *prompt(const Text &number) const
    {
        const Text *best = nullptr;
        for (const Text &t : m_texts)
            if (t.rect.top() > number.rect.top() &&
                std::abs(t.rect.left() - number.rect.left()) <= kPromptIndent &&
                t.rect.top() - number.rect.bottom() <= kPromptGap &&
                (!best || t.rect.top() < best->rect.top()))
                best = &t;
        return best;
    }

    // The item text a control answers: on its row, or else heading its column just above it.
    const Text *item(const QRect &r, const Text *number) const
    {
        const Text *best = nullptr;
        int bestGap = 0;
        for (const Text &t : m_texts) {
            if (&t == number || t.rect.bottom() < r.top() || t.rect.top() > r.bottom())
                continue;
            const int gap =
                t.rect.left() > r.right() ? t.rect.left() - r.right() : r.left() - t.rect.right();
            if (gap > 0 && gap <= kMaxRowGap && (!best || gap < bestGap)) {
                best = &t;
                bestGap = gap;
            }
        }
        if (best)
            return best;
        for (const Text &t : m_texts) {
            const int gap = r.top() - t.rect.bottom();
            if (&t == number || gap <= 0 || gap > kMaxColumnGap || t.rect.right() < r.left() ||
                t.rect.left() > r.right() || (number && t.rect.top() <= number->rect.top()))
                continue;
            if (!best || t.rect.bottom() > best->rect.bottom())
                best = &t;
        }
        return best;
    }

private:
    QWidget *m_window;
    QList<Text> m_texts;
};

QString joined(const Text *number, const Text *prompt)
{
    if (!number)
        return prompt ? prompt->words : QString();
    return prompt ? number->words + u". "_s + prompt->words : number->words;
}

// A control is named by what the page declares (a name of its own, or the text whose buddy
// it is), else by the item text beside it, and described by its exercise; with neither, it
// is named by its exercise.
void nameControl(const Page &page, QWidget *control)
{
    const QRect r = page.rectOf(control);
    const Text *number = page.exercise(r);
    const Text *prompt = number ? page.prompt(*number) : nullptr;
    const QString exercise = joined(number, prompt);
    QString own = control->accessibleName();
    if (own.isEmpty())
        if (const Text *buddy = page.buddyOf(control))
            own = buddy->words;
    if (own.isEmpty() && !qobject_cast<TRadioGroup *>(control) && !qobject_cast<TPanel *>(control))
        if (const Text *item = page.item(r, number); item && (item != prompt || exercise.isEmpty()))
            own = item->words;
    // (Named by its exercise on an earlier run.)
    if (own.isEmpty() || own == exercise) {
        control->setAccessibleName(exercise);
        return;
    }
    control->setAccessibleName(own);
    if (control->accessibleDescription().isEmpty())
        control->setAccessibleDescription(exercise);
}

// A control whose page declares the text that describes it gets that text as description.
void describeControl(const Page &page, QWidget *control)
{
    const QByteArray by = control->property(kDescribedBy).toByteArray();
    if (by.isEmpty())
        return;
    const Text *text = page.named(QString::fromLatin1(by));
    if (!text)
        qFatal("%s: %s is described by %s, which is no text of its page",
               qPrintable(control->window()->objectName()), qPrintable(control->objectName()),
               by.constData());
    control->setAccessibleDescription(text->words);
}

// A bold term or a formula is its own label or picture, laid over a run of blanks that the
// text leaves for it. Read apart, the sentence would lose it; so the text's name gets it in
// place, and the overlay itself is no longer read on its own.
void readOverlaysInText(QWidget *window)
{
    static const QRegularExpression blanks(u" {2,}"_s);
    QList<QWidget *> overlays;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (qobject_cast<TImage *>(w) ||
            (qobject_cast<TLabel *>(w) && !static_cast<TLabel *>(w)->text().trimmed().isEmpty()))
            overlays.append(w);

    for (TLabel *host : window->findChildren<TLabel *>()) {
        if (host->textStyle() == TextStyle::Feedback || !host->text().contains(blanks))
            continue;
        const QRect box = place(window, host);
        const QFontMetrics fm(host->font());
        QStringList lines = host->text().split(u'\n');
        // Per line, the runs taken (start, length, what goes there), filled from the right.
        QList<QList<std::tuple<qsizetype, qsizetype, QString>>> fills(lines.size());
        for (QWidget *overlay : std::as_const(overlays)) {
            const QRect r = place(window, overlay);
            if (overlay == host || !box.contains(r.center()) || readInText(overlay))
                continue;
            const auto line =
                static_cast<qsizetype>((r.center().y() - box.top()) / fm.lineSpacing());
            if (line >= lines.size())
                continue;
            const int dx = r.left() - box.left();
            for (auto it = blanks.globalMatch(lines.at(line)); it.hasNext();) {
                const auto run = it.next();
                const int from = fm.horizontalAdvance(lines.at(line).left(run.capturedStart()));
                const int to = fm.horizontalAdvance(lines.at(line).left(run.capturedEnd()));
                if (dx < from - kTermLead || dx > to)
                    continue;
                auto *label = qobject_cast<TLabel *>(overlay);
                const QString words = label ? label->text().simplified()
                                            : descriptionInText(static_cast<TImage *>(overlay));
                fills[line].append({run.capturedStart(), run.capturedLength(), words});
                overlay->setProperty(kReadInText, true);
                break;
            }
        }
        bool merged = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            auto &runs = fills[i];
            std::sort(runs.begin(), runs.end(), [](const auto &a, const auto &b) {
                return std::get<0>(a) > std::get<0>(b);
            });
            for (const auto &[start, length, words] : runs) {
                // A blank on each side, but none before the sentence's own punctuation.
                const qsizetype after = start + length;
                const QChar next = after < lines.at(i).size() ? lines.at(i).at(after) : QChar();
                lines[i].replace(start, length, u' ' + words + (next.isPunct() ? u""_s : u" "_s));
                merged = true;
            }
        }
        if (merged)
            host->setAccessibleName(lines.join(u'\n').simplified());
    }
}

// A text's lines, each with what is to be read after it.
struct Lines
{
    TLabel *host;
    QStringList lines;
    bool listing; // read line by line, not as one sentence
};

Lines &linesOf(QList<Lines> &all, TLabel *host)
{
    for (Lines &l : all)
        if (l.host == host)
            return l;
    all.append({host, host->text().split(u'\n'), isListing(host->textStyle())});
    return all.last();
}

// The line of a text that a thing at height y stands beside, and where that line's ink
// ends; -1 when y is beside none of its lines.
std::pair<qsizetype, int> lineAt(const TLabel *text, const QRect &box, int y)
{
    const QFontMetrics fm(text->font());
    const QStringList lines = text->text().split(u'\n');
    if (y < box.top() || y > box.bottom())
        return {-1, 0};
    const auto line = std::min<qsizetype>((y - box.top()) / fm.lineSpacing(), lines.size() - 1);
    static const QRegularExpression trailing(u"\\s+$"_s);
    return {line, box.left() + fm.horizontalAdvance(QString(lines.at(line)).remove(trailing))};
}

// What stands to the right of a line, after its end, is read after that line: a listing's
// comment ("{вычисление площади}") after the line of code it explains, a formula after the
// sentence that announces it. Texts that already read overlays of their own are left alone.
void readBesideTheirLines(QWidget *window)
{
    QList<TLabel *> hosts;
    for (TLabel *label : window->findChildren<TLabel *>())
        if (label->textStyle() != TextStyle::Feedback && !label->text().trimmed().isEmpty() &&
            label->accessibleName().isEmpty() && !label->text().startsWith(u'{'))
            hosts.append(label);
    QList<Lines> all;
    const auto attach = [&](QWidget *thing, const QRect &r, int y, bool listingsOnly, int maxGap,
                            const QString &words) {
        TLabel *best = nullptr;
        qsizetype bestLine = 0;
        int bestGap = 0;
        for (TLabel *host : std::as_const(hosts)) {
            if (host == thing || (listingsOnly && !isListing(host->textStyle())))
                continue;
            const QRect box = place(window, host);
            const auto [line, end] = lineAt(host, box, y);
            const int gap = r.left() - end;
            if (line < 0 || gap < 0 || gap > maxGap || (best && gap >= bestGap))
                continue;
            best = host;
            bestLine = line;
            bestGap = gap;
        }
        if (!best)
            return;
        Lines &l = linesOf(all, best);
        l.lines[bestLine] = l.lines[bestLine].trimmed() + u' ' + words;
        thing->setProperty(kReadInText, true);
    };
    for (TLabel *comment : window->findChildren<TLabel *>())
        if (comment->textStyle() == TextStyle::Prose && comment->text().startsWith(u'{') &&
            !readInText(comment)) {
            const QRect r = place(window, comment);
            attach(comment, r, r.top() + QFontMetrics(comment->font()).height() / 2, true,
                   window->width(), comment->text().simplified());
        }
    for (TImage *picture : window->findChildren<TImage *>())
        if (!readInText(picture) && picture->asset() != Asset::Banner) {
            const QRect r = place(window, picture);
            attach(picture, r, r.center().y(), false, kMaxFormulaGap, descriptionInText(picture));
        }
    for (Lines &l : all) {
        for (QString &line : l.lines)
            line = line.trimmed();
        const QString name = l.lines.join(u'\n');
        l.host->setAccessibleName(l.listing ? name : name.simplified());
    }
}

void nameControls(QWidget *window)
{
    readOverlaysInText(window);
    readBesideTheirLines(window);
    const Page page(window);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (qobject_cast<TEdit *>(w) || qobject_cast<TCheckBox *>(w))
            nameControl(page, w);
        else if (auto *panel = qobject_cast<TPanel *>(w)) {
            // Reached by Tab, it says what a key does there.
            panel->setAccessibleDescription(u"Нажмите пробел или Enter, чтобы проверить ответ"_s);
            nameControl(page, panel);
        } else if (auto *group = qobject_cast<TRadioGroup *>(w)) {
            describeControl(page, group);
            nameControl(page, group);
        } else if (auto *label = qobject_cast<TLabel *>(w);
                   label && label->textStyle() == TextStyle::Feedback) {
            // The verdict alone says nothing of what it judges.
            if (const Text *number = page.exercise(page.rectOf(label)))
                label->setAccessibleDescription(number->words);
        }
    }
}

// What a widget declares for a screen reader.
struct Declared
{
    QString name;
    QString description;
    bool readInText = false;
};

Declared declared(const QWidget *w)
{
    return {w->accessibleName(), w->accessibleDescription(), readInText(w)};
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped().replace(u"&quot;"_s, u"\""_s);
}

// The .ui text of a widget's property.
QString property(const char *name, const QString &text)
{
    return u"<property name=\"%1\"><string notr=\"true\">%2</string></property>"_s.arg(
        QLatin1String(name), escaped(text));
}

// Writes a property of the widget `name` of a .ui file's text: in place of the one it has,
// or as its first after its geometry. An empty value removes it.
void setProperty(QString &ui, const QString &name, const char *key, const QString &value)
{
    const QString open = u"<widget class=\""_s;
    const QString tail = u"\" name=\""_s + name + u"\">"_s;
    qsizetype widget = ui.indexOf(tail);
    if (widget < 0 || ui.lastIndexOf(open, widget) < 0)
        qFatal("no widget %s in its page's .ui", qPrintable(name));
    const qsizetype body = ui.indexOf(u'\n', widget) + 1;
    // Its own properties stand before its first child and its end.
    qsizetype end = ui.indexOf(u"</widget>"_s, body);
    if (const qsizetype child = ui.indexOf(open, body); child >= 0 && child < end)
        end = child;
    end = ui.lastIndexOf(u'\n', end) + 1;
    const QString indent = ui.mid(body, ui.indexOf(u'<', body) - body);
    const qsizetype old = ui.indexOf(u"<property name=\""_s + QLatin1String(key) + u'"', body);
    if (old >= 0 && old < end) {
        const qsizetype from = ui.lastIndexOf(u'\n', old) + 1;
        const qsizetype to = ui.indexOf(u"</property>"_s, old) + 11 + 1;
        ui.remove(from, to - from);
    }
    if (value.isEmpty())
        return;
    qsizetype at = body;
    const qsizetype geometry = ui.indexOf(u"<property name=\"geometry\">"_s, body);
    if (geometry >= 0 && geometry < end)
        at = ui.indexOf(u'\n', geometry) + 1;
    // The name before the description, both before the other properties.
    if (qstrcmp(key, "accessibleName") != 0) {
        const qsizetype named = ui.indexOf(u"<property name=\"accessibleName\">"_s, at);
        if (named == at + indent.size())
            at = ui.indexOf(u"</property>"_s, named) + 11 + 1;
    }
    ui.insert(at, indent + value + u'\n');
}

bool declare(int n, QWidget *window, const QString &path)
{
    QHash<const QWidget *, Declared> before;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *w : widgets)
        before.insert(w, declared(w));
    nameControls(window);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << path << ": " << file.errorString() << '\n';
        return false;
    }
    QString ui = QString::fromUtf8(file.readAll());
    file.close();
    const QString original = ui;
    for (const QWidget *w : widgets) {
        const Declared was = before.value(w);
        const Declared now = declared(w);
        const QString name = w->objectName();
        // Items of a choice group are made from its items, and named by them.
        if (!ui.contains(u"\" name=\""_s + name + u"\">"_s))
            continue;
        if (now.name != was.name)
            setProperty(ui, name, "accessibleName", property("accessibleName", now.name));
        if (now.description != was.description) {
            setProperty(ui, name, "accessibleDescription",
                        property("accessibleDescription", now.description));
            // The hint has become the description.
            setProperty(ui, name, kDescribedBy, QString());
        }
        if (now.readInText != was.readInText)
            setProperty(
                ui, name, kReadInText,
                u"<property name=\"readInText\" stdset=\"0\"><bool>true</bool></property>"_s);
    }
    if (ui == original)
        return true;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << path << ": " << file.errorString() << '\n';
        return false;
    }
    file.write(ui.toUtf8());
    QTextStream(stdout) << "page " << n << ": " << path << '\n';
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: declare-names PAGES-DIR\n";
        return 2;
    }
    const QDir pages(args.first());
    Application.Initialize();
    CreateForms();
    bool ok = true;
    for (int n = 1; n <= pagelist::count; ++n) {
        TForm *form = Application.Forms().at(n - 1);
        // Shown, so that its texts are measured as the student's screen measures them.
        form->show();
        QApplication::processEvents();
        ok = declare(n, form, pages.filePath(u"unit%1.ui"_s.arg(n))) && ok;
        form->hide();
    }
    Application.DestroyForms();
    return ok ? 0 : 1;
}
