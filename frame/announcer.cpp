#include "frame/announcer.h"

#include "frame/label.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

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

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::listen(QWidget *window)
{
    for (TLabel *label : window->findChildren<TLabel *>())
        if (label->textStyle() == TextStyle::Feedback)
            connect(label, &TLabel::verdictShown, label, [window, label] {
                // Made on the window's first verdict; it goes with its window.
                auto *announcer =
                    window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
                (announcer ? announcer : new Announcer(window))->add(label);
            });
}

void Announcer::add(TLabel *label)
{
    if (!m_written.contains(label))
        m_written.append(label);
    if (m_written.size() == 1)
        // After the event that wrote it: the focus has moved on by then, and the verdict is
        // said after the control the student arrived at.
        QMetaObject::invokeMethod(this, &Announcer::announce, Qt::QueuedConnection);
}

void Announcer::announce()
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
