// Sending the document by mail: a fresh copy written through Serialize and handed to the
// desktop's mail program as an attachment.

#include "document/QNEditorDoc.h"

#include "app/ajustes.h"
#include "document/formatos.h"
#include "framework/interaction.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

constexpr UINT kNoSePudoGuardar = 61441;  // the framework's failed-save message

const QString kSinCorreo = QStringLiteral(
    "No se encontró el programa de correo del escritorio (xdg-email, del paquete xdg-utils).\n\n"
    "El documento no se envió; sigue abierto tal como estaba.");
const QString kCorreoFallo = QStringLiteral(
    "No se pudo iniciar el programa de correo.\n\nEl documento no se envió; sigue abierto tal "
    "como estaba.");

// The attachment's name: the title, with the extension of the format it is written in.
QString NombreAdjunto(const QString& strTitulo, bool bRTF) {
    QString strNombre = strTitulo.isEmpty() ? QStringLiteral("Documento") : strTitulo;
    strNombre.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString strExtension = bRTF ? QStringLiteral(".rtf") : QStringLiteral(".dqn");
    if (GetExtension(strNombre).isEmpty() || bRTF)
        strNombre = CambiarExtension(strNombre, strExtension);
    return strNombre;
}

}  // namespace

void CQNEditorDoc::OnEnviarCorreo(BOOL bComoRTF) {
    const BOOL bBloqueable = m_bBloqueable;
    const BOOL bModificado = IsModified();
    const BOOL bRespaldoRTF = m_bRespaldoRTF;
    m_bBloqueable = FALSE;
    SetModifiedFlag(TRUE);
    if (bComoRTF) m_bRespaldoRTF = TRUE;

    // The mail program reads the attachment after it has started: the folder stays.
    QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/QNEditor-correo-XXXXXX"));
    carpeta.setAutoRemove(false);
    const bool bRTF =
        bComoRTF ||
        (GetPathName().isEmpty()
             ? g_bGuardarEnRTF
             : GetExtension(GetPathName()).compare(QStringLiteral("rtf"), Qt::CaseInsensitive) ==
                   0);
    // Written as a ".tmp" copy, so that the copy takes the document's own format.
    const QString strCopia = carpeta.filePath(QStringLiteral("copia.tmp"));
    const QString strAdjunto = carpeta.filePath(NombreAdjunto(GetTitle(), bRTF));
    bool bEscrito = false;
    if (carpeta.isValid()) {
        QSaveFile archivo(strCopia);
        bEscrito = archivo.open(QIODevice::WriteOnly) && SerializarEn(archivo) &&
                   archivo.commit() && QFile::rename(strCopia, strAdjunto);
    }
    if (!bEscrito) {
        ReportSaveLoadException(strAdjunto, true, kNoSePudoGuardar);
    } else {
        switch (shell::SendMailWithAttachment(strAdjunto, GetTitle())) {
            case shell::MailResult::Started:
                break;
            case shell::MailResult::NoMailer:
                framework::AfxMessageBox(kSinCorreo, framework::MB_ICONEXCLAMATION);
                bEscrito = false;
                break;
            case shell::MailResult::Failed:
                framework::AfxMessageBox(kCorreoFallo, framework::MB_ICONEXCLAMATION);
                bEscrito = false;
                break;
        }
    }
    if (!bEscrito) QDir(carpeta.path()).removeRecursively();

    m_bRespaldoRTF = bRespaldoRTF;
    m_bBloqueable = bBloqueable;
    SetModifiedFlag(bModificado);
}
