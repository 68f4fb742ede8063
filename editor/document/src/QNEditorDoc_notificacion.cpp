// The automation client's notifications: its own object, bound by name at each call. Nothing
// that goes wrong here changes the save or the close that notified: it is only logged.

#include "document/QNEditorDoc.h"

#include "app/bitacora.h"
#include "ter/ter.h"
#include "view/QNEditorView.h"

void CDocumentoAutomatizacion::ActivarNotificacion(oleaut::DispatchPtr pNotif) {
    Bitacora("ActivarNotificacion");
    Doc().m_ptrNotif = std::move(pNotif);
}

void CQNEditorDoc::NotificarEventoAlGuardar(const QString& strRuta) {
    Bitacora("NotificarEventoAlGuardar: %s", qUtf8Printable(strRuta));
    // The client may switch notifications off from inside its own method.
    const oleaut::DispatchPtr pNotif = m_ptrNotif;
    if (pNotif) {
        try {
            CQNEditorView* pVista = GetVista();
            const int nPaginas = pVista ? ter::TerGetPageCount(pVista->GetTe()) : -1;
            if (nPaginas < 0) {
                BitacoraSiempre("NotificarEventoAlGuardar: Falló invocación a TerGetPageCount");
                return;
            }
            const oleaut::DISPID id = pNotif->GetIDsOfNames(QStringLiteral("AlGuardarDocumento"));
            if (id == oleaut::DISPID_UNKNOWN) {
                Bitacora("NotificarEventoAlGuardar: No se encontró rutina AlGuardarDocumento");
                return;
            }
            try {
                pNotif->Invoke(id, oleaut::DISPATCH_METHOD,
                               {strRuta, static_cast<std::int32_t>(nPaginas)});
            } catch (const oleaut::AutomationError&) {
                BitacoraSiempre("NotificarEventoAlGuardar: Falló invocación a m_ptrNotif->Invoke");
                return;
            }
        } catch (...) {
            BitacoraSiempre("NotificarEventoAlGuardar: Error genérico");
        }
    }
    Bitacora("NotificarEventoAlGuardar: Fin");
}

void CQNEditorDoc::NotificarEventoAlCerrar() {
    Bitacora("NotificarEventoAlCerrar: Inicio");
    if (const oleaut::DispatchPtr pNotif = m_ptrNotif) {
        try {
            const oleaut::DISPID id = pNotif->GetIDsOfNames(QStringLiteral("AlCerrarDocumento"));
            if (id == oleaut::DISPID_UNKNOWN) {
                Bitacora("NotificarEventoAlCerrar: No se encontró rutina AlCerrarDocumento");
                return;
            }
            pNotif->Invoke(id, oleaut::DISPATCH_METHOD, {});
        } catch (...) {
            // A client that went away is not a reason to keep the document open.
            BitacoraSiempre("NotificarEventoAlCerrar: Falló invocación a AlCerrarDocumento");
            return;
        }
    }
    Bitacora("NotificarEventoAlCerrar: fin");
}
