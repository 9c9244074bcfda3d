#include "frame/accessibility.h"

#include "frame/checkbox.h"
#include "frame/edit.h"
#include "frame/form.h"
#include "frame/image.h"
#include "frame/label.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"

#include <QAccessibleWidget>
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
            if (w && !w->isWindow() && !qobject_cast<QMenu *>(w) &&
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
                std::abs(t.rect.left() - number.rect.left()) <= 8 &&
                t.rect.top() - number.rect.bottom() <= 24 &&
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
    static constexpr int kMaxRowGap = 300;
    static constexpr int kMaxColumnGap = 40;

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
    if (!control->accessibleName().isEmpty())
        return;
    const QRect r = page.rectOf(control);
    const Text *number = page.exercise(r);
    const Text *prompt = number ? page.prompt(*number) : nullptr;
    const QString exercise = joined(number, prompt);
    const Text *item = qobject_cast<TRadioGroup *>(control) || qobject_cast<TPanel *>(control)
                           ? nullptr
                           : page.item(r, number);
    if (item && item != prompt) {
        control->setAccessibleName(item->words);
        control->setAccessibleDescription(exercise);
    } else {
        control->setAccessibleName(exercise.isEmpty() && item ? item->words : exercise);
    }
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
                if (dx < from - 8 || dx > to)
                    continue;
                auto *label = qobject_cast<TLabel *>(overlay);
                const QString words = label ? label->text().simplified()
                                            : pictureDescription(static_cast<TImage *>(overlay));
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

void nameControls(QWidget *window)
{
    readOverlaysInText(window);
    const Page page(window);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (qobject_cast<TEdit *>(w) || qobject_cast<TCheckBox *>(w) || qobject_cast<TPanel *>(w))
            nameControl(page, w);
        else if (auto *group = qobject_cast<TRadioGroup *>(w)) {
            nameControl(page, group);
            for (QRadioButton *item : group->findChildren<QRadioButton *>())
                item->setAccessibleName(item->text().simplified());
        } else if (auto *label = qobject_cast<TLabel *>(w);
                   label && label->textStyle() == TextStyle::Feedback) {
            // The verdict alone says nothing of what it judges.
            if (const Text *number = page.exercise(page.rectOf(label)))
                label->setAccessibleDescription(number->words);
        }
    }
}

class FirstShow final : public QObject
{
public:
    explicit FirstShow(QWidget *window) : QObject(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            nameControls(static_cast<QWidget *>(watched));
            deleteLater();
        }
        return false;
    }
};

} // namespace

namespace accessibility {

void describe(QWidget *window)
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;

    recordReadingOrder(window);
    for (TPanel *panel : window->findChildren<TPanel *>())
        recordReadingOrder(panel);
    // Texts are measured only when their page is first shown, and a screen reader meets a
    // window only once it is shown: name its controls then.
    window->installEventFilter(new FirstShow(window));
}

} // namespace accessibility
