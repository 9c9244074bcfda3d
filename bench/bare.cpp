// The yardstick: a bare Qt Widgets program with one empty window of a page's size.
//   bench-bare            start, paint the window once, report, quit
//   bench-bare flip N     then hide one window and show another N times, each until painted

#include "bench/probe.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget first;
    first.setGeometry(20, 70, 876, 620);
    first.show();
    const double painted = probe::waitPainted(&first);
    probe::report("painted_ms", painted < 0 ? -1.0 : probe::sinceStart());
    probe::report("hwm_kb", double(probe::statusKb("VmHWM")));
    probe::report("rss_kb", double(probe::statusKb("VmRSS")));
    probe::report("anon_kb", double(probe::statusKb("RssAnon")));
    probe::report("file_kb", double(probe::statusKb("RssFile")));

    const QStringList args = QApplication::arguments();
    if (args.value(1) == QLatin1String("flip")) {
        QWidget second;
        second.setGeometry(first.geometry());
        QWidget *shown = &first;
        QWidget *hidden = &second;
        const int flips = args.value(2).toInt();
        for (int i = 0; i < flips; ++i) {
            shown->hide();
            hidden->show();
            hidden->raise();
            hidden->activateWindow();
            probe::report("flip_ms", probe::waitPainted(hidden));
            std::swap(shown, hidden);
        }
    }
    std::_Exit(0);
}
