// Convertir of ToString for a number pattern, a date pattern and an amount in words: as the
// editor calls it (a new object by program identifier for every value, called by dispatch
// identifier) and on one object already made.

#include "radidar/to_string.h"

#include "com/creation.h"
#include "oleaut/regional.h"
#include "testsupport/environment.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

struct Caso {
    const char* dato;
    const char* patron;
};
const Caso kCasos[] = {
    {"1234567.89", "#,##0.00"},
    {"25/12/2009", "dddd, d 'de' mmmm 'de' aaaa"},
    {"1234567.89", "(¢#,##0.00)"},
};

std::vector<oleaut::Variant> argumentos(const benchmark::State& state) {
    const Caso& c = kCasos[state.range(0)];
    return {QString::fromUtf8(c.dato), QString::fromUtf8(c.patron)};
}

void BM_ConvertirComoElEditor(benchmark::State& state) {
    const auto args = argumentos(state);
    for (auto _ : state) {
        const oleaut::DispatchPtr objeto = com::CreateObject(QStringLiteral("Radidar.ToString"));
        benchmark::DoNotOptimize(
            objeto->Invoke(automation::DISPID_Convertir, oleaut::DISPATCH_METHOD, args));
    }
}

void BM_ConvertirEnUnObjeto(benchmark::State& state) {
    const auto args = argumentos(state);
    CToString objToString;
    for (auto _ : state)
        benchmark::DoNotOptimize(objToString.Convertir(args[0].bstr(), args[1].bstr()));
}

// 0: number pattern, 1: date pattern, 2: amount in words.
BENCHMARK(BM_ConvertirComoElEditor)->DenseRange(0, 2);
BENCHMARK(BM_ConvertirEnUnObjeto)->DenseRange(0, 2);

}  // namespace

int main(int argc, char** argv) {
    testsupport::TempEnvironment environment;
    QCoreApplication app(argc, argv);
    oleaut::setRegionalSettings(oleaut::regionalSettingsFor(QStringLiteral("es_CR.UTF-8")));
    if (QProcess::execute(QStringLiteral(REGSVR_PATH), {QStringLiteral(RADIDAR_LIBRARY_PATH)}))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
