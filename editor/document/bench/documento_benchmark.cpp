// Opening and saving a 200-page native document through the document and its view, as the
// editor does with a file of the user's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "document/QNEditorDoc.h"
#include "documento_generado.h"
#include "resources/recursos.h"
#include "view/QNEditorView.h"

namespace {

struct Ventana {
    Ventana() {
        doc.m_bAutoDelete = FALSE;
        vista = std::make_unique<CQNEditorView>();
        doc.AddView(vista.get());
    }
    CQNEditorDoc doc;
    std::unique_ptr<CQNEditorView> vista;
};

// The generated document, turned into a ".dqn" once.
const QString& Archivo() {
    static QTemporaryDir dir;
    static QString ruta;
    if (ruta.isEmpty()) {
        const QString rtf = dir.filePath(QStringLiteral("grande.rtf"));
        QFile archivo(rtf);
        archivo.open(QIODevice::WriteOnly);
        archivo.write(rtfbench::generated());
        archivo.close();
        Ventana v;
        v.doc.OnOpenDocument(rtf);
        ruta = dir.filePath(QStringLiteral("grande.dqn"));
        v.doc.OnSaveDocument(ruta);
        v.doc.OnCloseDocument();
    }
    return ruta;
}

void BM_AbrirDqn(benchmark::State& state) {
    const QString& ruta = Archivo();
    for (auto _ : state) {
        Ventana v;
        if (!v.doc.OnOpenDocument(ruta)) state.SkipWithError("no se abrió");
        v.doc.OnCloseDocument();
    }
    state.counters["bytes"] = double(QFile(ruta).size());
}
BENCHMARK(BM_AbrirDqn)->Unit(benchmark::kMillisecond);

void BM_GuardarDqn(benchmark::State& state) {
    const QString& ruta = Archivo();
    QTemporaryDir dir;
    Ventana v;
    v.doc.OnOpenDocument(ruta);
    const QString destino = dir.filePath(QStringLiteral("copia.dqn"));
    for (auto _ : state) {
        if (!v.doc.OnSaveDocument(destino)) state.SkipWithError("no se guardó");
    }
    v.doc.OnCloseDocument();
}
BENCHMARK(BM_GuardarDqn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegistrarRecursos();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
