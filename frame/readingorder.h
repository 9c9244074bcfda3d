#pragma once

#include <QList>

class QWidget;

namespace readingorder {

// Keeps the order in which the container's children were declared, which is the page's
// reading order. Call before any of them is raised: raise() changes Qt's own order.
void record(QWidget *container);
// The container's children in reading order: those declared, then any added since.
QList<QWidget *> of(const QWidget *container);

} // namespace readingorder
