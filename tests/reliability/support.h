#pragma once

#include <QStringList>

namespace reliability {

// A bound of a long run, from the environment; fallback when unset or unreadable.
qint64 setting(const char *name, qint64 fallback);

// From now on every Qt warning, critical or fatal message is appended to warnings, except the
// offscreen platform's notes that it can neither raise a window nor grab the keyboard for a
// menu's popup (a window system does both), which are dropped.
void recordWarnings(QStringList *warnings);

} // namespace reliability
