// Latency of calls between two processes: 1000 calls of a method with two long arguments from
// this process to the test server, started by activation on a private bus.

#include "com/class_registry.h"
#include "com/creation.h"
#include "test_objects.h"
#include "testsupport/private_bus.h"

#include "testsupport/environment.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

oleaut::DispatchPtr g_object;

void BM_MilLlamadasEntreProcesos(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(g_object->Invoke(2, oleaut::DISPATCH_METHOD, {i, 1}));
    }
}
BENCHMARK(BM_MilLlamadasEntreProcesos)->Unit(benchmark::kMillisecond);

void BM_MilLlamadasPorNombre(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(oleaut::invokeByName(*g_object, QStringLiteral("Sumar"),
                                                          oleaut::DISPATCH_METHOD, {i, 1}));
    }
}
BENCHMARK(BM_MilLlamadasPorNombre)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    testsupport::TempEnvironment environment;
    QCoreApplication app(argc, argv);
    com::registerLocalClass({comtest::CLSID_Servidor,
                             QStringLiteral("Servidor"),
                             QString::fromLatin1(comtest::kProgId),
                             QStringLiteral(TEST_SERVER_PATH),
                             {},
                             {}});
    if (!testsupport::startPrivateBus()) return 1;
    g_object = com::CoCreateInstance(comtest::CLSID_Servidor);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_object.reset();
    return 0;
}
