// libFuzzer target for the native document reader: any file given the ".dqn" name must open or
// be refused with a message, never crash, and what opens must save again in the current layout.
// Built with QN_FUZZ_ANTERIOR it tries the predecessor's layout instead: the first byte picks the
// old version (256 to 262) and the rest follows it as the file's bytes after the version.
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
#ifdef QN_FUZZ_ANTERIOR
        if (size == 0) return 0;
        const std::uint16_t nVersion = std::uint16_t(256 + data[0] % 7);
        const char version[2] = {char(nVersion & 0xFF), char(nVersion >> 8)};
        archivo.write(version, 2);
        ++data;
        --size;
#endif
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
