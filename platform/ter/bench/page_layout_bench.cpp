// Laying out the pages again, as the page view, the page count and every output do after a
// change: a document of some twenty pages, with frames that its text flows round; and typing in
// the page view, where the pages follow the edit.

#include "ter/ter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollArea>

namespace {

ter::HWND documentWithFrames(int frames) {
    ter::TerRegisterClass();
    ter::HWND hwnd = ter::CreateTerWindow(ter::kTerClassName, ter::kTerWindowStyle, nullptr, 1);
    for (int i = 0; i < 400; ++i)
        ter::TerInsertText(hwnd,
                           "Párrafo de relleno con palabras bastantes para ocupar dos líneas "
                           "de la página, como las de un informe corriente.\r\n",
                           FALSE);
    for (int i = 0; i < frames; ++i) {
        ter::SetTerCursorAbsPos(hwnd, 2000L * i);
        ter::TerInsertFrame(hwnd, -1, -1, -1, -1, FALSE);
        ter::TerInsertText(hwnd, "Recuadro", FALSE);
        ter::SetTerFramePos(hwnd, i + 1, i % 2 ? 5958 : 0, 1440, 2880, 1440);
    }
    return hwnd;
}

void BM_LayOutPages(benchmark::State& state) {
    ter::HWND hwnd = documentWithFrames(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ter::TerReformat(hwnd, FALSE);
        benchmark::DoNotOptimize(ter::TerGetPageCount(hwnd));
    }
    ter::DestroyTerWindow(hwnd);
}
BENCHMARK(BM_LayOutPages)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// A key typed in the middle of the document in the page view, and the pages it leaves.
void BM_TypeInPageView(benchmark::State& state) {
    ter::HWND hwnd = documentWithFrames(0);
    ter::TerRunCommand(hwnd, ter::ID_PAGE_MODE);
    ter::SetTerCursorAbsPos(hwnd, 20000L);
    benchmark::DoNotOptimize(ter::TerGetPageCount(hwnd));
    QWidget* view = ter::TerWidget(hwnd)->findChild<QScrollArea*>()->widget();
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(view, &key);
        benchmark::DoNotOptimize(ter::TerGetPageCount(hwnd));
    }
    ter::DestroyTerWindow(hwnd);
}
BENCHMARK(BM_TypeInPageView)->Unit(benchmark::kMillisecond);

}  // namespace
