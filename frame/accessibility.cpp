#include "frame/accessibility.h"

#include "frame/announcer.h"
#include "frame/form.h"
#include "frame/image.h"
#include "frame/label.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"
#include "frame/readingorder.h"

#include <QAccessibleWidget>
#include <QMenu>

namespace {

// Declared on a term, comment or picture that is read as part of the text beside it.
constexpr char kReadInText[] = "readInText";

// What a screen reader has no use for: the banner under every page, a verdict label that
// holds no verdict (yet, or ever), the announcer of verdicts.
bool isNoise(const QWidget *w)
{
    if (auto *image = qobject_cast<const TImage *>(w))
        return image->asset() == Asset::Banner;
    if (auto *label = qobject_cast<const TLabel *>(w))
        return label->textStyle() == TextStyle::Feedback && label->text().isEmpty();
    return qobject_cast<const Announcer *>(w) != nullptr;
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
        QList<QWidget *> read = readingorder::of(widget());
        read.removeIf([](const QWidget *w) {
            return w->isWindow() || qobject_cast<const QMenu *>(w) || isNoise(w) ||
                   w->property(kReadInText).toBool();
        });
        return read;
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
    if (qobject_cast<Announcer *>(w))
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
    readingorder::record(window);
    for (TPanel *panel : window->findChildren<TPanel *>())
        readingorder::record(panel);
    Announcer::listen(window);
}

bool unheard(const std::function<bool()> &make)
{
    // Qt's own hook for where its accessibility events go; put back as it was.
    const QAccessible::UpdateHandler previous =
        QAccessible::installUpdateHandler([](QAccessibleEvent *) {});
    const bool result = make();
    QAccessible::installUpdateHandler(previous);
    return result;
}

} // namespace accessibility
