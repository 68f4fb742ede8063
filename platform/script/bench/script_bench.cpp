// Speed of the interpreter: a typical variable script from text to value, and a loop that shows
// the cost of a statement.

#include "script/script_control.h"

#include <benchmark/benchmark.h>

namespace {

const QString kTypicalScript = QStringLiteral(
    "Function Iniciales(nombre)\r\n"
    "  Dim partes, i\r\n"
    "  partes = Split(Trim(nombre), \" \")\r\n"
    "  For i = 0 To UBound(partes)\r\n"
    "    Iniciales = Iniciales & UCase(Left(partes(i), 1)) & \".\"\r\n"
    "  Next\r\n"
    "End Function\r\n"
    "x = Iniciales(\"ana maría pérez soto\")\r\n"
    "If Len(x) > 4 Then x = x & \" \" & FormatNumber(1234.5) Else x = \"\"\r\n");

void TypicalVariableScript(benchmark::State& state) {
    for (auto _ : state) {
        script::ScriptControl control;
        control.setLanguage(QStringLiteral("VBScript"));
        control.ExecuteStatement(kTypicalScript);
    }
}
BENCHMARK(TypicalVariableScript);

void LoopStatements(benchmark::State& state) {
    script::ScriptControl control;
    control.setLanguage(QStringLiteral("VBScript"));
    const QString loop =
        QStringLiteral("s = 0\r\nFor i = 1 To %1\r\n  s = s + i Mod 7\r\nNext").arg(state.range(0));
    for (auto _ : state) control.ExecuteStatement(loop);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoopStatements)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
