#include "frame/accessibility.h"

#include "frame/checkbox.h"
#include "frame/edit.h"
#include "frame/form.h"
#include "frame/image.h"
#include "frame/label.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Set on a term or picture that is read as part of the text it is laid over.
constexpr char kReadInText[] = "zummaritReadInText";
// Declared on a control in a page's content: the name of the text that describes it, such as
// the program fragment a choice question asks about.
constexpr char kDescribedBy[] = "describedBy";
// The number of the exercise a control or a verdict label belongs to ("Упражнение 6.2").
constexpr char kExercise[] = "zummaritExercise";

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

// Declaration order of each container's children; Qt's own order is changed by raise().
QHash<const QWidget *, QList<QPointer<QWidget>>> &readingOrders()
{
    static QHash<const QWidget *, QList<QPointer<QWidget>>> orders;
    return orders;
}

void recordReadingOrder(QWidget *container)
{
    QList<QPointer<QWidget>> order;
    for (QObject *child : container->children())
        if (auto *w = qobject_cast<QWidget *>(child))
            order.append(w);
    if (readingOrders().contains(container)) {
        readingOrders()[container] = order;
        return;
    }
    readingOrders().insert(container, order);
    QObject::connect(container, &QObject::destroyed, [container] {
        readingOrders().remove(container);
    });
}

// Tells a screen reader each verdict as it is written. Orca drops name changes of labels,
// but speaks an object of the notification role each time it is shown; so the window keeps
// one such object, hidden, and shows it with the verdicts just written.
class Announcer final : public QWidget
{
public:
    explicit Announcer(QWidget *window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }

    static Announcer *of(QWidget *window)
    {
        // Made on a window's first verdict; it goes with its window.
        static QHash<const QWidget *, Announcer *> announcers;
        Announcer *&a = announcers[window];
        if (!a) {
            a = new Announcer(window);
            QObject::connect(window, &QObject::destroyed, [window] {
                announcers.remove(window);
            });
        }
        return a;
    }

    void add(TLabel *label)
    {
        if (!m_written.contains(label))
            m_written.append(label);
        if (m_written.size() == 1)
            // After the event that wrote it: the focus has moved on by then, and the
            // verdict is said after the control the student arrived at.
            QMetaObject::invokeMethod(this, &Announcer::announce, Qt::QueuedConnection);
    }

private:
    void announce()
    {
        // Several verdicts at once (one handler judging every group of a page): those that
        // changed and the one of the control being answered; none changed, all of them.
        QString answered;
        for (const QWidget *w = QApplication::focusWidget(); w && answered.isEmpty();
             w = w->parentWidget())
            answered = w->property(kExercise).toString();
        QList<const TLabel *> said;
        for (const QPointer<TLabel> &label : std::as_const(m_written))
            if (label && (m_written.size() == 1 || m_last.value(label) != label->text() ||
                          label->property(kExercise).toString() == answered))
                said.append(label);
        if (said.isEmpty())
            for (const QPointer<TLabel> &label : std::as_const(m_written))
                if (label)
                    said.append(label);
        m_written.clear();
        QStringList parts;
        for (const TLabel *label : std::as_const(said)) {
            m_last.insert(label, label->text());
            const QString exercise = label->property(kExercise).toString();
            parts.append(exercise.isEmpty() ? label->text() : exercise + u": "_s + label->text());
        }
        if (parts.isEmpty())
            return;
        setAccessibleName(parts.join(u". "_s));
        show();
        hide();
    }

    QList<QPointer<TLabel>> m_written;
    QHash<const TLabel *, QString> m_last;
};

// What a screen reader has no use for: the banner under every page, a verdict label that
// holds no verdict (yet, or ever), the announcer of verdicts.
bool isNoise(const QWidget *w)
{
    if (auto *image = qobject_cast<const TImage *>(w))
        return image->asset() == Asset::Banner;
    if (auto *label = qobject_cast<const TLabel *>(w))
        return label->textStyle() == TextStyle::Feedback && label->text().isEmpty();
    return dynamic_cast<const Announcer *>(w) != nullptr;
}

// A window or a panel whose children a screen reader meets in declaration order.
class AccessibleContainer final : public QAccessibleWidget
{
public:
    explicit AccessibleContainer(QWidget *w)
        : QAccessibleWidget(w, w->isWindow() ? QAccessible::Window : QAccessible::Grouping)
    {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> list = children();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

    // A panel that judges its exercise when clicked can be asked for the verdict without
    // the mouse.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (qobject_cast<TPanel *>(widget()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        if (auto *panel = qobject_cast<TPanel *>(widget()); panel && name == pressAction()) {
            emit panel->clicked();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> live;
        auto accept = [&live](QWidget *w) {
            if (w && !w->isWindow() && !qobject_cast<QMenu *>(w) && !isNoise(w) &&
                !w->property(kReadInText).toBool() && !live.contains(w))
                live.append(w);
        };
        for (const QPointer<QWidget> &w : readingOrders().value(widget()))
            if (w && w->parentWidget() == widget())
                accept(w);
        // Anything added after the declaration follows it.
        for (QObject *child : widget()->children())
            accept(qobject_cast<QWidget *>(child));
        return live;
    }
};

QString pictureDescription(const TImage *image)
{
    const PictureInfo *info = pictureInfo(image->asset());
    return info ? QString::fromUtf8(info->description) : QString();
}

// Inside a sentence a formula is read without the word that heads its description
// ("Формула: p равно …"): the sentence says already what it is.
QString descriptionInText(const TImage *image)
{
    static const QRegularExpression head(u"^\\w+: "_s,
                                         QRegularExpression::UseUnicodePropertiesOption);
    return pictureDescription(image).remove(head);
}

// A picture, read by the short description the catalogue keeps for it.
class AccessiblePicture final : public QAccessibleWidget
{
public:
    explicit AccessiblePicture(TImage *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        return pictureDescription(static_cast<TImage *>(widget()));
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (auto *image = qobject_cast<TImage *>(w))
        return new AccessiblePicture(image);
    if (qobject_cast<TRadioGroup *>(w))
        return new QAccessibleWidget(w, QAccessible::Grouping);
    if (dynamic_cast<Announcer *>(w))
        return new QAccessibleWidget(w, QAccessible::Notification);
    // Any window of ours, even if asked for before its content was declared: Qt keeps the
    // first interface it made for an object.
    if (qobject_cast<TPanel *>(w) || qobject_cast<TForm *>(w))
        return new AccessibleContainer(w);
    return nullptr;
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

    QRect rectOf(const QWidget *w) const
    {
        return QRect(w->mapTo(m_window, QPoint(0, 0)), w->size());
    }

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

void nameControl(const Page &page, QWidget *control)
{
    const QRect r = page.rectOf(control);
    const Text *number = page.exercise(r);
    if (number)
        control->setProperty(kExercise, number->words);
    const Text *prompt = number ? page.prompt(*number) : nullptr;
    const QString exercise = joined(number, prompt);
    // What the page declares comes first: a name of the control's own, or the text whose
    // buddy it is. Only where it declares neither is the text beside it taken.
    QString own = control->accessibleName();
    if (own.isEmpty())
        if (const Text *buddy = page.buddyOf(control))
            own = buddy->words;
    if (own.isEmpty() && !qobject_cast<TRadioGroup *>(control) && !qobject_cast<TPanel *>(control))
        if (const Text *item = page.item(r, number); item && (item != prompt || exercise.isEmpty()))
            own = item->words;
    if (own.isEmpty()) {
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
    const auto place = [window](const QWidget *w) {
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };

    for (TLabel *host : window->findChildren<TLabel *>()) {
        if (host->textStyle() == TextStyle::Feedback || !host->text().contains(blanks))
            continue;
        const QRect box = place(host);
        const QFontMetrics fm(host->font());
        QStringList lines = host->text().split(u'\n');
        // Per line, the runs taken (start, length, what goes there), filled from the right.
        QList<QList<std::tuple<qsizetype, qsizetype, QString>>> fills(lines.size());
        for (QWidget *overlay : std::as_const(overlays)) {
            const QRect r = place(overlay);
            if (overlay == host || !box.contains(r.center()) ||
                overlay->property(kReadInText).toBool())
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
    const auto place = [window](const QWidget *w) {
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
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
            const QRect box = place(host);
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
        if (comment->textStyle() == TextStyle::Prose && comment->text().startsWith(u'{')) {
            const QRect r = place(comment);
            attach(comment, r, r.top() + QFontMetrics(comment->font()).height() / 2, true,
                   window->width(), comment->text().simplified());
        }
    for (TImage *picture : window->findChildren<TImage *>())
        if (!picture->property(kReadInText).toBool() && !isNoise(picture)) {
            const QRect r = place(picture);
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
            for (QRadioButton *item : group->findChildren<QRadioButton *>()) {
                item->setAccessibleName(item->text().simplified());
                item->setProperty(kExercise, group->property(kExercise));
            }
        } else if (auto *label = qobject_cast<TLabel *>(w);
                   label && label->textStyle() == TextStyle::Feedback) {
            // The verdict alone says nothing of what it judges.
            if (const Text *number = page.exercise(page.rectOf(label))) {
                label->setAccessibleDescription(number->words);
                label->setProperty(kExercise, number->words);
            }
        }
    }
}

// Qt's events about a hidden window's objects are not passed on. A screen reader that hears
// of an object keeps it with the states it has then, not showing and not visible; when the
// window is shown, Qt tells it of "showing" alone, and Orca's flat review skips the object as
// not visible from then on. Met first when shown, the object is asked for its states afresh.
void dropEvent(QAccessibleEvent *) {}

void nameControlsUnheard(QWidget *window)
{
    if (window->isVisible()) {
        nameControls(window);
        return;
    }
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(dropEvent);
    nameControls(window);
    QAccessible::installUpdateHandler(previous);
}

constexpr char kFirstShow[] = "accessibility-first-show";

class FirstShow final : public QObject
{
public:
    explicit FirstShow(QWidget *window) : QObject(window)
    {
        setObjectName(QLatin1String(kFirstShow));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            fire();
        return false;
    }

    void fire()
    {
        auto *window = static_cast<QWidget *>(parent());
        window->removeEventFilter(this);
        setParent(nullptr);
        nameControlsUnheard(window);
        deleteLater();
    }
};

} // namespace

namespace accessibility {

void install()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

void describe(QWidget *window)
{
    install();
    recordReadingOrder(window);
    for (TPanel *panel : window->findChildren<TPanel *>())
        recordReadingOrder(panel);
    // Texts are measured only when their page is prepared or first shown, and a screen reader
    // meets a window only once it is shown: name its controls at the first of the two.
    window->installEventFilter(new FirstShow(window));
}

void measured(QWidget *window)
{
    auto *pending = window->findChild<QObject *>(QLatin1String(kFirstShow),
                                                  Qt::FindDirectChildrenOnly);
    if (auto *firstShow = dynamic_cast<FirstShow *>(pending))
        firstShow->fire();
}

void verdictShown(TLabel *label)
{
    if (QWidget *window = label->window(); window != label)
        Announcer::of(window)->add(label);
}

} // namespace accessibility
