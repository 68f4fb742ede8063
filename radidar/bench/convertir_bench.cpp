// Convertir of ToString as the editor calls it: a new object for every value.

#include "radidar/automation.h"

#include "oleaut/regional.h"

#include <benchmark/benchmark.h>

namespace {

void convertir(benchmark::State& state, const char* a_strDato, const char* a_strPatron) {
    oleaut::setRegionalSettings(oleaut::regionalSettingsFor(QStringLiteral("es_CR.UTF-8")));
    const std::vector<oleaut::Variant> args = {QString::fromUtf8(a_strDato),
                                               QString::fromUtf8(a_strPatron)};
    for (auto _ : state) {
        const auto objToString = radidar::CrearToString();
        benchmark::DoNotOptimize(
            objToString->Invoke(radidar::kDispidConvertir, oleaut::DISPATCH_METHOD, args));
    }
}

void BM_PatronNumerico(benchmark::State& state) {
    convertir(state, "1234567.89", "#,##0.00");
}
void BM_PatronFecha(benchmark::State& state) {
    convertir(state, "25/12/2009", "dddd, d 'de' mmmm 'de' aaaa");
}
void BM_MontoEnLetras(benchmark::State& state) {
    convertir(state, "1234567.89", "(¢#,##0.00)");
}

}  // namespace

BENCHMARK(BM_PatronNumerico);
BENCHMARK(BM_PatronFecha);
BENCHMARK(BM_MontoEnLetras);
BENCHMARK_MAIN();
