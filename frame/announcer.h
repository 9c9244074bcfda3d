#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class TLabel;

// Tells a screen reader each verdict as it is written. Orca drops name changes of labels,
// but speaks an object of the notification role each time it is shown; so the window keeps
// one such object, hidden, and shows it with the verdicts just written.
class Announcer final : public QWidget
{
    Q_OBJECT

public:
    // Says every verdict the window's feedback labels show, with its exercise, once the
    // event that wrote it is over; also when it is the verdict shown already.
    static void listen(QWidget *window);

private:
    explicit Announcer(QWidget *window);
    void add(TLabel *label);
    void announce();

    QList<QPointer<TLabel>> m_written;
    QHash<const TLabel *, QString> m_last;
};
