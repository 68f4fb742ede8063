// The document's data, new documents, flags and the commands of its message map.

#include "document/QNEditorDoc.h"

#include "app/QNEditor.h"
#include "app/ajustes.h"
#include "app/carpetas.h"
#include "app/ruta_abreviada.h"
#include "dialogs/DesprotegerDlg.h"
#include "dialogs/PropiedadesDlg.h"
#include "dialogs/ProtegerDlg.h"
#include "document/codificacion.h"
#include "document/papel.h"
#include "framework/app.h"
#include "framework/frame.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "resources/recursos.h"
#include "tools/LectorRadidarAnterior.h"
#include "tools/fecha_hora.h"
#include "tools/medidas.h"
#include "view/QNEditorView.h"

#include <QDateTime>
#include <QFileInfo>

using framework::AfxMessageBox;
using framework::CCmdUI;
using framework::LoadString;

namespace {

constexpr UINT IDS_CONTRASENA_INCORRECTA = 208;
constexpr UINT IDS_DESCONOCIDO = 229;
constexpr int kIdiomaEspanol = 0x0C0A;  // Spanish, modern sort
constexpr int kTodasLasSecciones = -2;
constexpr int kFormatoFechaLarga = 14;

QString FechaArchivo(const QDateTime& fecha) {
    if (!fecha.isValid()) return QString();
    CFechaHora texto;
    texto.m_tiempo = std::time_t(fecha.toSecsSinceEpoch());
    return texto.Formatear(kFormatoFechaLarga);
}

}  // namespace

const QByteArray kFirmaDocumento("QNEditor\x1A", 9);

CQNEditorDoc::CQNEditorDoc() {
    m_tCreado = std::uint32_t(QDateTime::currentSecsSinceEpoch());
    MapearComandos();
    MapearComandosPlantilla();
}

CQNEditorDoc::~CQNEditorDoc() {
    DesbloquearArchivo();
}

CQNEditorView* CQNEditorDoc::GetVista() const {
    for (framework::CView* pVista : views())
        if (auto* pEditor = dynamic_cast<CQNEditorView*>(pVista)) return pEditor;
    return nullptr;
}

BOOL CQNEditorDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return FALSE;
    InicializarPropiedades();
    if (CQNEditorView* pVista = GetVista(); pVista && pVista->GetTe()) {
        const ter::HWND hTe = pVista->GetTe();
        ter::SetTerPaperSize(hTe, 1, -1, TRUE);
        const int nLados = TextoATwips(QStringLiteral("3,0"));
        const int nArribaAbajo = TextoATwips(QStringLiteral("2,5"));
        const int nEncabezadoPie = TextoATwips(QStringLiteral("1,25"));
        ter::SetTerMargins(hTe, kTodasLasSecciones, nLados, nLados, nArribaAbajo, nArribaAbajo,
                           nEncabezadoPie, nEncabezadoPie, TRUE);
        ter::SetTerLanguage(hTe, kIdiomaEspanol);
        ter::SetTerDefaultFont(hTe, QStringLiteral("Arial"), 12);
        ter::SetTerModified(hTe, FALSE);
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CQNEditorDoc::InicializarPropiedades() {
    m_strAutor = shell::GetUserName();
    m_tCreado = std::uint32_t(QDateTime::currentSecsSinceEpoch());
}

void CQNEditorDoc::SetDirectorio(const QString& strRuta) {
    m_strDirectorio = QFileInfo(strRuta).absolutePath();
}

void CQNEditorDoc::SetSoloLectura(BOOL bSoloLectura) {
    m_bSoloLectura = bSoloLectura;
    if (CQNEditorView* pVista = GetVista(); pVista && pVista->GetTe())
        ter::SetTerReadOnly(pVista->GetTe(), bSoloLectura);
}

int CQNEditorDoc::DetectarTamanoPapel(int nAncho, int nAlto) const {
    return ::DetectarTamanoPapel(nAncho, nAlto);
}

BOOL CQNEditorDoc::ConvertirFormatoExterno(const QString& strOrigen, const QString& strDestinoRTF) {
    CQNEditorApp* pApp = ObtenerApp();
    return pApp && pApp->m_convertidor.ImportarArchivo(strOrigen, strDestinoRTF);
}

BOOL CQNEditorDoc::LeerFormatoAnterior(framework::CArchive& ar, WORD nVersion, QString& strFirma,
                                       QString& strClave) {
    CQNEditorView* pVista = GetVista();
    CLectorRadidarAnterior lector;
    lector.Crear();
    if (!pVista || !lector.Leer(ar, nVersion)) {
        // A damaged file is refused, not opened empty: saving that would lose the original.
        if (lector.m_nCausa != framework::CArchiveException::none)
            framework::AfxThrowArchiveException(lector.m_nCausa, QStringLiteral("Serialize"));
        return FALSE;
    }
    strFirma = lector.m_strFirma;
    strClave = lector.m_strClave;
    return lector.PegarTextoConvertido(*pVista);
}

void CQNEditorDoc::AlGuardarDocumento(const QString& strRuta) {
    if (m_ptrNotif) NotificarEventoAlGuardar(strRuta);
}

void CQNEditorDoc::AlCerrarDocumento() {
    if (m_ptrNotif) NotificarEventoAlCerrar();
}

void CQNEditorDoc::PublicarComando(UINT nID) {
    if (framework::CWinApp* pApp = framework::AfxGetApp(); pApp && pApp->m_pMainWnd)
        pApp->m_pMainWnd->PostCommand(nID);
}

// ---- Commands.

void CQNEditorDoc::MapearComandos() {
    MapCommand(ID_FILE_SEND_MAIL, [this] { OnEnviarCorreo(FALSE); });
    MapCommand(ID_ENVIAR_RTF, [this] { OnEnviarCorreo(TRUE); });
    MapCommand(ID_PROTEGER, [this] { OnProteger(); });
    MapUpdate(ID_PROTEGER, [this](CCmdUI* pCmdUI) {
        pCmdUI->SetText(m_strClave.isEmpty() ? QStringLiteral("P&roteger documento...")
                                             : QStringLiteral("Desp&roteger documento..."));
        pCmdUI->Enable(m_strFirma.isEmpty());
    });
    MapCommand(ID_PROPIEDADES, [this] { OnPropiedades(); });
    MapUpdate(ID_PROPIEDADES, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bSoloLectura); });
    MapUpdate(framework::ID_FILE_SAVE, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bRevision); });
    MapUpdate(ID_INDICATOR_CARPETA, [this](CCmdUI* pCmdUI) {
        pCmdUI->SetText(
            TextoCarpeta(m_strDirectorio.isEmpty() ? CCarpetas::DirDocs() : m_strDirectorio));
        pCmdUI->Enable(TRUE);
    });
    MapUpdate(ID_INDICATOR_FIRMA, [this](CCmdUI* pCmdUI) {
        pCmdUI->SetText(m_nEstadoFirma == kFirmaValida     ? QStringLiteral("FRM")
                        : m_nEstadoFirma == kFirmaInvalida ? QStringLiteral("INV")
                                                           : QString());
    });
}

void CQNEditorDoc::OnProteger() {
    if (m_strClave.isEmpty()) {
        CProtegerDlg dlg;
        if (dlg.DoModal() != framework::IDOK) return;
        QString strClave = dlg.m_strContrasena;
        CodificarClave(strClave, ClaveEditor());
        m_strClave = strClave;
        SetModifiedFlag(TRUE);
        return;
    }
    CDesprotegerDlg dlg;
    if (dlg.DoModal() != framework::IDOK) return;
    QString strClave = dlg.m_strContrasena;
    CodificarClave(strClave, ClaveEditor());
    if (strClave != m_strClave) {
        AfxMessageBox(LoadString(IDS_CONTRASENA_INCORRECTA), framework::MB_ICONINFORMATION);
        return;
    }
    m_strClave.clear();
    SetModifiedFlag(TRUE);
}

void CQNEditorDoc::OnPropiedades() {
    CPropiedadesDlg dlg;
    dlg.m_strCaption = m_bPlantilla ? QStringLiteral("Propiedades de Plantilla")
                                    : QStringLiteral("Propiedades del Documento");
    dlg.m_strTitulo = m_strTitulo;
    dlg.m_strAutor = m_strAutor;
    dlg.m_strOrganizacion = m_strOrganizacion;
    dlg.m_strComentarios = m_strComentarios;
    if (GetPathName().isEmpty()) {
        dlg.m_strCreado = dlg.m_strModificado = dlg.m_strUltimoAcceso = LoadString(IDS_DESCONOCIDO);
    } else if (const QFileInfo info(GetPathName()); info.exists()) {
        dlg.m_strCreado = FechaArchivo(info.birthTime());
        dlg.m_strModificado = FechaArchivo(info.lastModified());
        dlg.m_strUltimoAcceso = FechaArchivo(info.lastRead());
    }
    if (dlg.DoModal() != framework::IDOK) return;
    m_strTitulo = dlg.m_strTitulo;
    m_strAutor = dlg.m_strAutor;
    m_strOrganizacion = dlg.m_strOrganizacion;
    m_strComentarios = dlg.m_strComentarios;
    SetModifiedFlag(TRUE);
}
