// Start-up and page flips, the two hot paths of the book, on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/tests/bench/bench_book

#include "app/registry.h"
#include "frame/application.h"
#include "frame/button.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// All 64 windows built from their declared content, as start-up does.
void createBook(benchmark::State &state)
{
    for (auto _ : state) {
        CreateForms();
        state.PauseTiming();
        Application.DestroyForms();
        Application.Initialize();
        state.ResumeTiming();
    }
}
BENCHMARK(createBook)->Unit(benchmark::kMillisecond);

// Forward then Back between two pages: hide, show, activate, paint.
void pageFlip(benchmark::State &state)
{
    CreateForms();
    TForm *page4 = Application.Forms().at(3);
    TForm *page5 = Application.Forms().at(4);
    auto *forward = page4->findChild<TButton *>(QStringLiteral("Button2"));
    auto *back = page5->findChild<TButton *>(QStringLiteral("Button1"));
    page4->Show();
    QApplication::processEvents();
    for (auto _ : state) {
        forward->click();
        page5->repaint();
        back->click();
        page4->repaint();
        QApplication::processEvents();
    }
    Application.DestroyForms();
}
BENCHMARK(pageFlip)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application.Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
