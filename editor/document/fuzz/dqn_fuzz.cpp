// libFuzzer target for the native document reader: any file given the ".dqn" name must open or
// be refused with a message, never crash, and what opens must save again.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "document/QNEditorDoc.h"
#include "framework/interaction.h"
#include "resources/recursos.h"
#include "view/QNEditorView.h"

namespace {

// Every message is acknowledged and every dialog (the password) cancelled.
class Respuestas : public framework::Responder {
public:
    int messageBox(const framework::MessageBoxRequest&) override { return framework::IDOK; }
    int modalDialog(QDialog&) override { return framework::IDCANCEL; }
};

QTemporaryDir* g_carpeta = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static Respuestas respuestas;
    static QTemporaryDir carpeta;
    g_carpeta = &carpeta;
    framework::InteractionService::setResponder(&respuestas);
    RegistrarRecursos();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString ruta = g_carpeta->filePath(QStringLiteral("entrada.dqn"));
    {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::WriteOnly)) abort();
        archivo.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CQNEditorDoc doc;
    doc.m_bAutoDelete = FALSE;
    auto vista = std::make_unique<CQNEditorView>();
    doc.AddView(vista.get());
    if (doc.OnOpenDocument(ruta) &&
        !doc.OnSaveDocument(g_carpeta->filePath(QStringLiteral("salida.dqn"))))
        abort();
    doc.OnCloseDocument();
    return 0;
}
