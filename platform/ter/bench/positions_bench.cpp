// Position arithmetic over documents with many fields: the template engine walks every field of a
// document with TerFindField and reads each one, so these calls set the speed of an elaboration.

#include "ter/ter.h"

#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

ter::HWND documentWithFields(int fields) {
    ter::TerRegisterClass();
    ter::HWND hwnd = ter::CreateTerWindow(ter::kTerClassName, ter::kTerWindowStyle, nullptr, 1);
    for (int i = 0; i < fields; ++i) {
        ter::TerInsertText(hwnd, "Texto de relleno antes del campo ", FALSE);
        ter::TerInsertField(hwnd, QString("QNV:%1").arg(i, 8, 16, QChar('0')), "<Variable>", FALSE);
        ter::SetTerCursorAbsPos(hwnd, ter::GetTerCursorAbsPos(hwnd) + 12 + 10 + 2);
        if (i % 10 == 9) ter::TerInsertText(hwnd, "\r\n", FALSE);
    }
    return hwnd;
}

// Visits every field the way the template engine does: find first, then next, reading each.
void BM_WalkFields(benchmark::State& state) {
    ter::HWND hwnd = documentWithFields(static_cast<int>(state.range(0)));
    char name[100];
    for (auto _ : state) {
        int count = 0;
        for (BOOL found = ter::TerFindField(hwnd, ter::FIND_FIRST, "QNV:", 0, 0); found;
             found = ter::TerFindField(hwnd, ter::FIND_NEXT, "QNV:", 0, 0)) {
            count += ter::GetTerFieldText(hwnd, ter::kCurrentPosition, ter::FIELD_NAME, name,
                                          sizeof name) > 0;
        }
        benchmark::DoNotOptimize(count);
    }
    ter::DestroyTerWindow(hwnd);
}
BENCHMARK(BM_WalkFields)->Arg(100)->Arg(1000);

// Replaces every field by its value, as an elaboration does.
void BM_ReplaceFields(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ter::HWND hwnd = documentWithFields(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        while (ter::TerFindField(hwnd, ter::FIND_FIRST, "QNV:", 0, 0)) {
            ter::TerDeleteField(hwnd, FALSE);
            ter::TerInsertText(hwnd, "valor", FALSE);
        }
        state.PauseTiming();
        ter::DestroyTerWindow(hwnd);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplaceFields)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
