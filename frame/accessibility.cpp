#include "frame/accessibility.h"

#include "frame/form.h"
#include "frame/image.h"
#include "frame/label.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Declared on a term, comment or picture that is read as part of the text beside it.
constexpr char kReadInText[] = "readInText";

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

// A verdict label is described by the number of the exercise it judges ("Упражнение 6.2"),
// and the name or description that a page declares for a control starts with its exercise's.
bool belongsTo(const QWidget *control, const QString &exercise)
{
    const auto startsWith = [&exercise](const QString &text) {
        return text == exercise || text.startsWith(exercise + u". "_s);
    };
    return startsWith(control->accessibleName()) || startsWith(control->accessibleDescription());
}

// The control with the focus, or the group or panel it stands in, answers the exercise.
bool answering(const QString &exercise)
{
    if (exercise.isEmpty())
        return false;
    for (const QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (belongsTo(w, exercise))
            return true;
    return false;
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
        QList<const TLabel *> said;
        for (const QPointer<TLabel> &label : std::as_const(m_written))
            if (label && (m_written.size() == 1 || m_last.value(label) != label->text() ||
                          answering(label->accessibleDescription())))
                said.append(label);
        if (said.isEmpty())
            for (const QPointer<TLabel> &label : std::as_const(m_written))
                if (label)
                    said.append(label);
        m_written.clear();
        QStringList parts;
        for (const TLabel *label : std::as_const(said)) {
            m_last.insert(label, label->text());
            const QString exercise = label->accessibleDescription();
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

// A picture, read by the short description the catalogue keeps for it.
class AccessiblePicture final : public QAccessibleWidget
{
public:
    explicit AccessiblePicture(TImage *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const PictureInfo *info = pictureInfo(static_cast<TImage *>(widget())->asset());
        return info ? QString::fromUtf8(info->description) : QString();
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
}

void verdictShown(TLabel *label)
{
    if (QWidget *window = label->window(); window != label)
        Announcer::of(window)->add(label);
}

} // namespace accessibility
