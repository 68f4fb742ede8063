// A template file turned into a new untitled document: File New with the default template and
// "Nuevo" with a template of the templates folder.

#include "document/QNEditorDoc.h"

#include "app/bitacora.h"
#include "motor/resolver_plantilla.h"
#include "view/QNEditorView.h"

BOOL CQNEditorDoc::ResolverPlantilla(const QString& strRuta) {
    // The template is only read: it stays free for everybody else, and a template that another
    // editor holds gives no working copy to save elsewhere.
    const BOOL bBloqueable = m_bBloqueable;
    m_bBloqueable = FALSE;
    const BOOL bAbierto = OnOpenDocument(strRuta);
    m_bBloqueable = bBloqueable;
    DesbloquearArchivo();
    if (!bAbierto) return FALSE;
    SetSoloLectura(FALSE);
    InicializarPropiedades();
    // No path: the first save asks for a name, in the documents folder.
    m_strPathName.clear();
    m_strDirectorio.clear();
    m_bPlantilla = FALSE;
    CQNEditorView* pVista = GetVista();
    if (!pVista) {
        Bitacora("MostrarEditor: No se pudo obtener vista");
        return TRUE;
    }
    pVista->ActivarVentana();
    ::ResolverPlantilla(*pVista);
    return TRUE;
}
