#include "document/servidor_automatizacion.h"

#include "app/QNEditor.h"
#include "automation/editor.h"
#include "com/local_server.h"
#include "document/QNEditorDoc.h"
#include "framework/app.h"
#include "framework/doctemplate.h"
#include "framework/frame.h"
#include "oleaut/error.h"
#include "shell/single_instance.h"
#include "view/QNEditorView.h"

#include <QThread>
#include <QTimer>

namespace {

// How often an editor that should leave looks again whether a call it made has come back.
constexpr int kReintentoSalidaMs = 20;

oleaut::DispatchPtr NuevoDocumento(framework::CDocTemplate* pPlantilla) {
    auto* pDoc = dynamic_cast<CQNEditorDoc*>(pPlantilla->OpenDocumentFile(QString(), FALSE));
    if (!pDoc) throw oleaut::AutomationError(oleaut::E_FAIL);
    // Hidden on purpose, so that showing the main window does not show it too.
    if (CQNEditorView* pVista = pDoc->GetVista())
        if (framework::CMDIChildWnd* pMarco = pVista->GetParentFrame()) pMarco->hide();
    return pDoc->CrearObjetoCliente();
}

}  // namespace

CServidorAutomatizacion::CServidorAutomatizacion(framework::CDocTemplate* pPlantilla,
                                                 bool bArranqueAutomatizado)
    : m_pPlantilla(pPlantilla), m_bArranqueAutomatizado(bArranqueAutomatizado) {}

CServidorAutomatizacion::~CServidorAutomatizacion() = default;

bool CServidorAutomatizacion::Iniciar() {
    if (shell::SingleInstance::OwnedName().isEmpty()) return false;
    framework::CDocTemplate* pPlantilla = m_pPlantilla;
    m_pServidor = std::make_unique<com::LocalServer>(
        shell::SingleInstance::Connection(),
        com::LocalClassServer{QString::fromLatin1(automation::kProgIdDocumento),
                              automation::kMiembrosDocumento,
                              [pPlantilla] { return NuevoDocumento(pPlantilla); }});
    connect(m_pServidor.get(), &com::LocalServer::lastObjectReleased, this,
            [this] { QTimer::singleShot(0, this, [this] { AlLiberarUltimo(); }); });
    return m_pServidor->start();
}

int CServidorAutomatizacion::Objetos() const {
    return m_pServidor ? m_pServidor->objectCount() : 0;
}

void CServidorAutomatizacion::AlLiberarUltimo() {
    if (!m_bArranqueAutomatizado || Objetos() > 0) return;
    // Leaving ends every event loop, also the one of a call to a client still waiting for its
    // answer (the close notification of the document just released, whose window is still
    // there): look again once it is back.
    if (QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(kReintentoSalidaMs, this, [this] { AlLiberarUltimo(); });
        return;
    }
    // The main window may be showing: a question of an elaboration or MostrarEditor brought it
    // up for a client's document, which is gone now.
    if (HayVentanaDelUsuario()) return;
    if (!shell::SingleInstance::OwnedName().isEmpty()) {
        // The name goes before the class factory: a creation from now on makes the bus start a
        // new editor, and one already on its way here is served (and keeps this editor on).
        shell::SingleInstance::Release();
        QTimer::singleShot(0, this, [this] { AlLiberarUltimo(); });
        return;
    }
    framework::AfxPostQuitMessage(0);
}
