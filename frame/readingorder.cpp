/*
 * Snapshots a container's child order in a table keyed by its address, and merges it with the live
 * children on each query.
 */
#include "frame/readingorder.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace readingorder {

namespace {

QHash<const QWidget *, QList<QPointer<QWidget>>> &orders()
{
    static QHash<const QWidget *, QList<QPointer<QWidget>>> all;
    return all;
}

} // namespace

void record(QWidget *container)
{
    QList<QPointer<QWidget>> order;
    for (QObject *child : container->children())
        if (auto *w = qobject_cast<QWidget *>(child))
            order.append(w);
    // Connected on the first call only; without this removal a new widget at the same address
    // could inherit a stale order.
    if (!orders().contains(container))
        QObject::connect(container, &QObject::destroyed, [container] {
            orders().remove(container);
        });
    orders().insert(container, order);
}

QList<QWidget *> of(const QWidget *container)
{
    QList<QWidget *> children;
    // Skips children since deleted (null) or reparented.
    for (const QPointer<QWidget> &w : orders().value(container))
        if (w && w->parentWidget() == container)
            children.append(w);
    // Recorded A, B, C, then B deleted and D added: A, C, D.
    for (QObject *child : container->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && !children.contains(w))
            children.append(w);
    return children;
}

} // namespace readingorder
