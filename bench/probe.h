#pragma once

#include <QString>

class QWidget;

namespace probe {

// Milliseconds since the driver started the process (it passes its clock in BENCH_T0_NS);
// since the first call when run by hand.
double sinceStart();

// Waits until w has really been painted and its drawing flushed; the elapsed milliseconds,
// or a negative number when no paint came within timeoutMs (a window not yet exposed paints
// nothing, however often it is asked to).
double waitPainted(QWidget *w, int timeoutMs = 3000);

// A field of /proc/self/status in KiB (VmRSS, VmHWM).
long statusKb(const char *field);

// Prints one "key value" line on stdout for the driver.
void report(const char *key, double value);
void report(const char *key, const QString &value);

} // namespace probe
