// Loads and saves a generated 200-page document with tables, fields and pictures.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "documento_generado.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"

using namespace terdoc;

namespace {

using rtfbench::build;
using rtfbench::generated;
using rtfbench::kPages;

void BM_WriteRtf(benchmark::State& state) {
    Document doc;
    build(doc);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = rtf::write(doc);
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["bytes"] = double(bytes);
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond);

// Also at 50 and 100 pages, to show that reading grows linearly.
void BM_ReadRtf(benchmark::State& state) {
    const QByteArray& rtf = generated(int(state.range(0)));
    for (auto _ : state) {
        Document doc;
        const rtf::ReadResult result = rtf::read(rtf, doc);
        if (!result.ok) state.SkipWithError("el documento generado no se leyó");
        benchmark::DoNotOptimize(doc.text().characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadRtf)->Arg(50)->Arg(100)->Arg(kPages)->Unit(benchmark::kMillisecond);

// Reading then writing, as a load and save of the document does.
void BM_LoadAndSaveRtf(benchmark::State& state) {
    const QByteArray& rtf = generated();
    for (auto _ : state) {
        Document doc;
        rtf::read(rtf, doc);
        benchmark::DoNotOptimize(rtf::write(doc).size());
    }
}
BENCHMARK(BM_LoadAndSaveRtf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
