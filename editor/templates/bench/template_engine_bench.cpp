// The elaboration of generated templates: built-in date and time fields spread over pages, with
// fields in the page header and footer and a deferred field in every ten.

#include "motor/resolver_plantilla.h"

#include "testsupport/vista_prueba.h"

#include <benchmark/benchmark.h>
#include <QApplication>

#include <memory>
#include <vector>

namespace {

QByteArray Plantilla(int campos, int paginas) {
    QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}})";
    rtf += "{\\header \\pard Fecha " + Campo("CMP:00000065", "<Fecha Corta>") + "\\par}";
    rtf += "{\\footer \\pard Hora " + Campo("CMP:0000006F", "<Hora 24>") + "\\par}";
    const int porPagina = campos / paginas;
    for (int i = 0; i < campos; ++i) {
        if (i > 0 && i % porPagina == 0) rtf += "\\page ";
        const bool diferido = i % 10 == 9;
        rtf += "Texto de relleno antes del campo " +
               Campo(QString("CMP:%1").arg(101 + i % 13, 8, 16, QChar('0')).toUpper(),
                     diferido ? "<Fecha Larga[-r2]>" : "<Fecha Larga>");
        rtf += i % 5 == 4 ? "\\par " : " ";
    }
    return rtf + "\\par}";
}

void BM_Elaborar(benchmark::State& state) {
    const QByteArray plantilla = Plantilla(int(state.range(0)), int(state.range(1)));
    std::vector<std::unique_ptr<VistaPrueba>> vistas;  // unmade after the timed loop
    for (auto _ : state) {
        state.PauseTiming();
        vistas.push_back(std::make_unique<VistaPrueba>());
        vistas.back()->Cargar(plantilla);
        state.ResumeTiming();
        ResolverPlantilla(vistas.back()->vista());
    }
    state.counters["campos"] = double(state.range(0));
}
BENCHMARK(BM_Elaborar)
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({1000, 10})
    ->Args({1000, 100})
    ->Args({10000, 10})
    ->Args({10000, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
