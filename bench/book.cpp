// The book built from the same sources as the shipped program, with probes:
//   bench-book            start as the program does, report when the title page is painted
//   bench-book flip N     then click Forward N times through the whole reading order
//   bench-book visit      then show and hide every window once, report the memory kept
//   bench-book decode     report each picture's decode time instead

#include "app/navigation.h"
#include "app/registry.h"
#include "assets/pictures.h"
#include "bench/probe.h"
#include "frame/application.h"
#include "pages/pagelist.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

void decodeEach()
{
    for (const PictureInfo &info : pictureCatalogue()) {
        std::vector<double> times;
        for (int i = 0; i < 41; ++i) {
            QElapsedTimer clock;
            clock.start();
            const QImage image = decodePicture(info.asset);
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (image.isNull())
                times.back() = -1.0;
        }
        std::sort(times.begin(), times.end());
        probe::report((QByteArray("decode_ms ") + info.id).constData(), times[times.size() / 2]);
    }
}

// The pictures decoded so far, by id.
QString decodedPictures()
{
    QStringList ids;
    for (const PictureInfo &info : pictureCatalogue())
        if (pictureDecoded(info.asset))
            ids.append(QString::fromLatin1(info.id));
    return ids.isEmpty() ? QStringLiteral("none") : ids.join(u',');
}

TForm *page(int n)
{
    return Application.Form(n);
}

// Forward from page n, then the first page again after the last.
void flip(int flips)
{
    const int first = 2;
    page(first)->Show();
    probe::waitPainted(page(first));
    int at = first;
    for (int i = 0; i < flips;) {
        const int next = navigation::pages.at(at - 1).forward;
        if (next <= 0) {
            page(at)->Hide();
            page(first)->Show();
            probe::waitPainted(page(first));
            at = first;
            continue;
        }
        auto *forward = page(at)->findChild<QPushButton *>(QStringLiteral("Button2"));
        forward->click();
        probe::report("flip_ms", probe::waitPainted(page(next)));
        at = next;
        ++i;
    }
}

void visitAll()
{
    for (int n = 2; n <= int(Application.Forms().size()); ++n) {
        // The menu strip is on the screen since the title page was activated.
        if (page(n)->isVisible())
            continue;
        page(n)->Show();
        if (probe::waitPainted(page(n)) < 0)
            probe::report("unpainted", double(n));
        if (n != pagelist::menuStrip)
            page(n)->Hide();
    }
    QApplication::processEvents();
    probe::report("visited_rss_kb", double(probe::statusKb("VmRSS")));
    probe::report("visited_hwm_kb", double(probe::statusKb("VmHWM")));
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("start");
    const int count = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    Application.Initialize();
    if (mode == "decode") {
        decodeEach();
        std::_Exit(0);
    }
    CreateForms();
    probe::report("built_ms", probe::sinceStart());
    const QString decodedWhenBuilt = decodedPictures();
    // As Run does, without its event loop.
    TForm *title = Application.MainForm();
    title->Show();
    const double painted = probe::waitPainted(title);
    probe::report("painted_ms", painted < 0 ? -1.0 : probe::sinceStart());
    probe::report("decoded_when_built", decodedWhenBuilt);
    probe::report("decoded_when_painted", decodedPictures());
    probe::report("hwm_kb", double(probe::statusKb("VmHWM")));
    probe::report("rss_kb", double(probe::statusKb("VmRSS")));
    probe::report("anon_kb", double(probe::statusKb("RssAnon")));
    probe::report("file_kb", double(probe::statusKb("RssFile")));
    if (mode == "flip")
        flip(count);
    else if (mode == "visit")
        visitAll();
    std::_Exit(0);
}
