// Pictures of the hyperlink dialog for docs/screenshots: its three pages, each opened on a link
// of its kind, in a document with two bookmarks and two mail addresses used before.

#include "app/ajustes.h"
#include "dialogs/HipervinculoDlg.h"
#include "dialogs/HistorialWeb.h"
#include "fotografo.h"
#include "resources/recursos.h"
#include "ter/ter.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    RegistrarRecursos();
    ter::TerRegisterClass();
    ter::HWND hTer =
        ter::CreateTerWindow(ter::kTerClassName, ter::kTerWindowStyle, nullptr, ter::kFirstPaneId);
    ter::TerInsertText(hTer, "Contrato de arrendamiento", FALSE);
    for (const char* n : {"Cláusulas", "Firmas"})
        ter::TerInsertBookmarkAtCursor(hTer, QString::fromUtf8(n));
    CAjustes::EscribirTexto(kSeccionCorreosRecientes, "Correo1", "mailto:ana.mora@ejemplo.org");
    CAjustes::EscribirTexto(kSeccionCorreosRecientes, "Correo2", "mailto:archivo@ejemplo.org");
    for (const char* d : {"https://www.ejemplo.org/tramites", "https://www.ejemplo.org"})
        CHistorialWeb::Agregar(d);

    CFotografo fotografo;
    const struct {
        const char* archivo;
        const char* texto;
        const char* destino;
    } casos[] = {
        {"/hipervinculo_web.png", "Trámites", "https://www.ejemplo.org/tramites"},
        {"/hipervinculo_lugar.png", "Firmas", "#Firmas"},
        {"/hipervinculo_correo.png", "Escribir al archivo",
         "mailto:archivo@ejemplo.org?subject=Solicitud"},
    };
    for (const auto& c : casos) {
        fotografo.Siguiente(carpeta + QString::fromUtf8(c.archivo), nullptr);
        CHipervinculoDlg dlg;
        dlg.m_hWndTer = hTer;
        dlg.m_strTexto = QString::fromUtf8(c.texto);
        dlg.m_strDestino = QString::fromUtf8(c.destino);
        dlg.DoModal();
    }
    ter::DestroyTerWindow(hTer);
    return fotografo.m_bTodas ? 0 : 1;
}
