// Loading the installed thesaurus, as the editor does once at start-up.

#include "tools/tesauro.h"

#include <benchmark/benchmark.h>

#include <QString>

static void BM_CargarTesauroInstalado(benchmark::State& state) {
    for (auto _ : state) {
        CTesauro tesauro;
        if (!tesauro.Cargar(QStringLiteral(QN_TESAURO_INSTALADO))) {
            state.SkipWithError("Tesauro.tes no se pudo cargar");
            break;
        }
        benchmark::DoNotOptimize(tesauro.HayResultados());
    }
}
BENCHMARK(BM_CargarTesauroInstalado)->Unit(benchmark::kMillisecond);

static void BM_BuscarEnTesauro(benchmark::State& state) {
    CTesauro tesauro;
    tesauro.Cargar(QStringLiteral(QN_TESAURO_INSTALADO));
    for (auto _ : state) benchmark::DoNotOptimize(tesauro.Buscar(QStringLiteral("casa")));
}
BENCHMARK(BM_BuscarEnTesauro)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
