// Opening, saving, closing and the periodic copy: the file lock, working copies, read-only
// files, the password check, the ".bkqn" backup and the Trash.

#include "document/QNEditorDoc.h"

#include "app/QNEditor.h"
#include "app/ajustes.h"
#include "app/bitacora.h"
#include "app/carpetas.h"
#include "dialogs/DesprotegerDlg.h"
#include "document/codificacion.h"
#include "document/formatos.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "view/QNEditorView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <unistd.h>
#include <cstdio>

using framework::AfxMessageBox;
using framework::CArchive;
using framework::CArchiveException;
using framework::LoadString;

namespace {

constexpr UINT IDS_ARCHIVO_EN_USO = 200;
constexpr UINT IDS_CONTRASENA_INCORRECTA = 208;
constexpr UINT IDS_ARCHIVO_INCOMPLETO = 221;
// The framework's messages for a failed save.
constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 61441;
constexpr UINT AFX_IDP_ACCESS_DENIED = 61455;

const QString kExtensionesPermitidas = QStringLiteral(".dqn|.bkqn|.rtf|.tmp|");
const QString kExtensionRespaldo = QStringLiteral(".bkqn");

bool TerminaEnRespaldo(const QString& strRuta) {
    return strRuta.endsWith(kExtensionRespaldo, Qt::CaseInsensitive);
}

// The old file under a second name in its folder, taken before the new one replaces it: a hard
// link when the file system has them, else a copy. On success it becomes the backup; on failure
// it goes and the backup that was there stays.
class CRespaldoPendiente {
public:
    CRespaldoPendiente(const QString& strRuta, const QString& strRespaldo)
        : m_strRespaldo(strRespaldo),
          m_strEnlace(QFileInfo(strRuta).absolutePath() + QStringLiteral("/.") +
                      QFileInfo(strRuta).fileName() + QStringLiteral(".respaldo")) {
        QFile::remove(m_strEnlace);
        const QByteArray origen = QFile::encodeName(strRuta);
        const QByteArray enlace = QFile::encodeName(m_strEnlace);
        m_bListo = ::link(origen.constData(), enlace.constData()) == 0 ||
                   QFile::copy(strRuta, m_strEnlace);
    }
    ~CRespaldoPendiente() {
        if (m_bListo) QFile::remove(m_strEnlace);
    }
    bool Listo() const { return m_bListo; }
    // Replaces the backup (the rename replaces an existing one in one step).
    bool Confirmar() {
        if (!m_bListo) return false;
        const bool bOk = std::rename(QFile::encodeName(m_strEnlace).constData(),
                                     QFile::encodeName(m_strRespaldo).constData()) == 0;
        m_bListo = !bOk;
        return bOk;
    }

private:
    QString m_strRespaldo;
    QString m_strEnlace;
    bool m_bListo = false;
};

void RegistrarFalloRespaldo(const QString& strRuta, const QString& strRespaldo) {
    BitacoraSiempre("No se pudo guardar archivo de respaldo. MoveFileEx: \"%s\" --> \"%s\"",
                    qUtf8Printable(strRuta), qUtf8Printable(strRespaldo));
}

}  // namespace

// ---- Lock.

int CQNEditorDoc::ArchivoEnUso(const QString& strRuta) {
    switch (shell::ProbeFileLock(strRuta)) {
        case shell::FileLockResult::InUse:
            return kArchivoEnUso;
        case shell::FileLockResult::AccessDenied:
            return kArchivoAccesoDenegado;
        default:
            return kArchivoLibre;
    }
}

BOOL CQNEditorDoc::BloquearArchivo(const QString& strRuta) {
    m_bBloqueado = m_archivoBloqueo.acquire(strRuta) == shell::FileLockResult::Locked;
    m_strRutaBloqueada = m_bBloqueado ? strRuta : QString();
    return m_bBloqueado;
}

void CQNEditorDoc::DesbloquearArchivo() {
    if (!m_bBloqueado) return;
    m_archivoBloqueo.release();
    m_bBloqueado = FALSE;
}

// ---- Opening.

BOOL CQNEditorDoc::OnOpenDocument(const QString& strRuta) {
    DesbloquearArchivo();
    BOOL bBloquearDespues = m_bBloqueable;
    m_bCopiaTrabajo = FALSE;
    bool bAccesoDenegado = false;
    switch (ArchivoEnUso(strRuta)) {
        case kArchivoEnUso:
            if (AfxMessageBox(LoadString(IDS_ARCHIVO_EN_USO),
                              framework::MB_YESNO | framework::MB_ICONQUESTION) != framework::IDYES)
                return FALSE;
            m_bCopiaTrabajo = TRUE;
            bBloquearDespues = FALSE;
            break;
        case kArchivoAccesoDenegado:
            bBloquearDespues = FALSE;
            m_bBloqueable = FALSE;
            bAccesoDenegado = true;
            break;
        default:
            break;
    }
    if (GetExtension(strRuta).compare(QStringLiteral("bkqn"), Qt::CaseInsensitive) == 0 &&
        EsArchivoRTF(strRuta))
        m_bRespaldoRTF = TRUE;
    m_nCausaCarga = CArchiveException::none;
    // Reading takes no lock, so a working copy reads the file as any other.
    const BOOL bCargado = CDocument::OnOpenDocument(strRuta);
    m_bRespaldoRTF = FALSE;
    m_bCopiaTrabajo = FALSE;
    if (!bCargado) return FALSE;
    if (!m_strClave.isEmpty() && !PedirContrasena()) return FALSE;
    if (bBloquearDespues)
        BloquearArchivo(strRuta);
    else if (m_bBloqueable)
        PublicarComando(framework::ID_FILE_SAVE_AS);  // the working copy is saved elsewhere
    else if (bAccesoDenegado)
        SetSoloLectura(TRUE);
    SetModifiedFlag(FALSE);
    SetDirectorio(strRuta);
    return TRUE;
}

BOOL CQNEditorDoc::PedirContrasena() {
    // The text stays hidden until the password is given.
    CQNEditorView* pVista = GetVista();
    if (pVista) pVista->hide();
    CDesprotegerDlg dlg;
    if (dlg.DoModal() != framework::IDOK) return FALSE;
    QString strClave = dlg.m_strContrasena;
    CodificarClave(strClave, ClaveEditor());
    if (strClave != m_strClave) {
        AfxMessageBox(LoadString(IDS_CONTRASENA_INCORRECTA), framework::MB_ICONINFORMATION);
        return FALSE;
    }
    if (pVista) pVista->show();
    return TRUE;
}

void CQNEditorDoc::ReportSaveLoadException(const QString& strRuta, bool bGuardando, UINT nMensaje) {
    if (!bGuardando && m_nCausaCarga == CArchiveException::endOfFile) {
        AfxMessageBox(LoadString(IDS_ARCHIVO_INCOMPLETO), framework::MB_ICONINFORMATION);
        return;
    }
    CDocument::ReportSaveLoadException(strRuta, bGuardando, nMensaje);
}

// ---- Saving.

BOOL CQNEditorDoc::OnSaveDocument(const QString& strRuta) {
    // A notification client or a dialog that pumps events may start a second save.
    if (m_bGuardando) return FALSE;
    m_bGuardando = TRUE;
    if (!kExtensionesPermitidas.contains(QLatin1Char('.') + GetExtension(strRuta).toLower() +
                                         QLatin1Char('|'))) {
        m_bGuardando = FALSE;
        PublicarComando(framework::ID_FILE_SAVE_AS);
        return FALSE;
    }
    const BOOL bBloqueable = m_bBloqueable;
    // The lock is released around the save and taken again on the saved path: the save
    // replaces the file, and the lock must follow the document, not the old file.
    const QString strBloqueada = m_bBloqueado ? m_strRutaBloqueada : QString();
    if (!m_bAutoGuardando) DesbloquearArchivo();
    if (!EscribirArchivo(strRuta)) {
        // A failed save replaced nothing: the file that was locked stays locked.
        if (!m_bAutoGuardando && !strBloqueada.isEmpty()) BloquearArchivo(strBloqueada);
        m_bGuardando = FALSE;
        return FALSE;
    }
    if (!m_bAutoGuardando && bBloqueable) BloquearArchivo(strRuta);
    if (!TerminaEnRespaldo(strRuta)) AlGuardarDocumento(strRuta);
    SetDirectorio(strRuta);
    m_bGuardando = FALSE;
    return TRUE;
}

// The new bytes go to a temporary file beside the target first; only when they are complete
// does the old file become the backup (or go to the Trash) and the new one take its name, so a
// failed save leaves the old file and the old backup as they were.
BOOL CQNEditorDoc::EscribirArchivo(const QString& strRuta) {
    // Another program of the suite holds the file open: a sharing violation.
    if (shell::ProbeFileLock(strRuta) == shell::FileLockResult::InUse) {
        ReportSaveLoadException(strRuta, true, AFX_IDP_ACCESS_DENIED);
        return FALSE;
    }
    QSaveFile archivo(strRuta);
    archivo.setDirectWriteFallback(false);
    if (!archivo.open(QIODevice::WriteOnly)) {
        ReportSaveLoadException(strRuta, true, AFX_IDP_ACCESS_DENIED);
        return FALSE;
    }
    if (!SerializarEn(archivo)) {
        ReportSaveLoadException(strRuta, true, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    const bool bExiste = QFileInfo::exists(strRuta);
    const QString strRespaldo = CambiarExtension(strRuta, kExtensionRespaldo);
    std::optional<CRespaldoPendiente> respaldo;
    if (bExiste && CAjustes::LeerSiNo(kSeccionConfiguracion, QStringLiteral("CopiaSeguridad")) &&
        strRespaldo.compare(strRuta, Qt::CaseInsensitive) != 0) {
        respaldo.emplace(strRuta, strRespaldo);
        if (!respaldo->Listo()) RegistrarFalloRespaldo(strRuta, strRespaldo);
    }
    QString strEnPapelera;
    if (bExiste && m_bReciclar && !(respaldo && respaldo->Listo()) &&
        !QFile::moveToTrash(strRuta, &strEnPapelera))
        strEnPapelera.clear();
    if (!archivo.commit()) {
        if (!strEnPapelera.isEmpty()) QFile::rename(strEnPapelera, strRuta);
        ReportSaveLoadException(strRuta, true, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    if (respaldo && respaldo->Listo() && !respaldo->Confirmar())
        RegistrarFalloRespaldo(strRuta, strRespaldo);
    SetModifiedFlag(FALSE);
    return TRUE;
}

bool CQNEditorDoc::SerializarEn(QSaveFile& archivo) {
    try {
        CArchive ar(&archivo, CArchive::store);
        Serialize(ar);
        ar.Close();
        return true;
    } catch (const CArchiveException&) {
        archivo.cancelWriting();
        return false;
    }
}

BOOL CQNEditorDoc::DoSave(const QString& strRuta, BOOL bReemplazar) {
    CQNEditorApp* pApp = ObtenerApp();
    bool bPusoBandera = false;
    if (pApp) {
        pApp->m_strDirInicial = m_strDirectorio;
        if (m_strDirectorio.isEmpty()) {
            pApp->m_strDirInicial =
                m_bPlantilla ? CCarpetas::DirPlantillas() : CCarpetas::DirDocs();
            if (m_bPlantilla) bPusoBandera = g_bUsarDirInicial = true;
        }
    }
    // Save As onto an existing file sends that file to the Trash.
    m_bReciclar = strRuta.isEmpty();
    const BOOL bOk = CDocument::DoSave(strRuta, bReemplazar);
    if (bOk && strRuta.isEmpty() && !m_bPlantilla &&
        CAjustes::LeerSiNo(kSeccionConfiguracion, QStringLiteral("RecordarDirDocs"))) {
        CAjustes::EscribirTexto(kSeccionConfiguracion, QStringLiteral("DirDocs"), m_strDirectorio);
        CCarpetas::SetDirDocs(m_strDirectorio);
    }
    m_bReciclar = FALSE;
    if (pApp) pApp->m_strDirInicial.clear();
    if (bPusoBandera) g_bUsarDirInicial = true;
    if (bOk) {
        if (CQNEditorView* pVista = GetVista(); pVista && pVista->GetTe())
            ter::SetTerModified(pVista->GetTe(), FALSE);
        SetModifiedFlag(FALSE);
    }
    return bOk;
}

// ---- Closing and the periodic copy.

void CQNEditorDoc::OnCloseDocument() {
    if (m_bCerrando) return;
    m_bCerrando = TRUE;
    DesbloquearArchivo();
    if (m_ptrNotif) {
        AlCerrarDocumento();
        m_ptrNotif.reset();
    }
    CDocument::OnCloseDocument();
}

QString CQNEditorDoc::RutaAutoGuardado() const {
    if (!GetPathName().isEmpty()) return CambiarExtension(GetPathName(), kExtensionRespaldo);
    QString strCarpeta = m_strDirectorio;
    if (strCarpeta.isEmpty()) strCarpeta = CCarpetas::DirDocs();
    if (strCarpeta.isEmpty())
        strCarpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (strCarpeta.isEmpty()) strCarpeta = QDir::tempPath();
    if (!strCarpeta.endsWith(QLatin1Char('/'))) strCarpeta += QLatin1Char('/');
    return strCarpeta + GetTitle() + kExtensionRespaldo;
}

void CQNEditorDoc::AutoGuardar() {
    ++m_nMinutosAutoGuardar;
    if (!CAjustes::LeerSiNo(kSeccionConfiguracion, QStringLiteral("AutoGuardar"))) return;
    if (m_nMinutosAutoGuardar <
        CAjustes::LeerEntero(kSeccionConfiguracion, QStringLiteral("AutoGuardarMins")))
        return;
    if (m_bSoloLectura || m_bGuardando || !IsModified()) {
        m_nMinutosAutoGuardar = 0;
        return;
    }
    const QString strRuta = RutaAutoGuardado();
    if (ArchivoEnUso(strRuta) == kArchivoLibre) {
        m_bAutoGuardando = TRUE;
        OnSaveDocument(strRuta);
        m_bAutoGuardando = FALSE;
    }
    // The copy is not the document: it stays modified.
    SetModifiedFlag(TRUE);
    m_nMinutosAutoGuardar = 0;
}
