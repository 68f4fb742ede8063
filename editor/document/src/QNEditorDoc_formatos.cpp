// The document's file formats: the choice by extension, the native layout, RTF and DOCX through
// the view, foreign files through a converter, and the metadata kept in the RTF information.

#include "document/QNEditorDoc.h"

#include "app/ajustes.h"
#include "base/cp1252.h"
#include "document/formatos.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "view/QNEditorView.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryFile>

#include <new>

using framework::AfxThrowArchiveException;
using framework::CArchive;
using framework::CArchiveException;

namespace {

const QString kTag = QStringLiteral("Serialize");
constexpr UINT IDS_EXTENSION_NO_PERMITIDA = 212;

// Items of the control's document information.
enum : int {
    kInfoTitulo = ter::INFO_TITLE,
    kInfoAutor = ter::INFO_AUTHOR,
    kInfoOrganizacion = ter::INFO_COMPANY,
    kInfoComentario = ter::INFO_COMMENT,  // the document's own entries
    kInfoComentarios = ter::INFO_DOC_COMMENTS,
};

QString NombreArchivo(const CArchive& ar) {
    const auto* pArchivo = dynamic_cast<const QFileDevice*>(ar.GetFile());
    return pArchivo ? pArchivo->fileName() : QString();
}

bool Es(const QString& strExtension, const char* pszOtra) {
    return strExtension.compare(QLatin1String(pszOtra), Qt::CaseInsensitive) == 0;
}

CQNEditorView& VistaDe(const CQNEditorDoc& doc) {
    CQNEditorView* pVista = doc.GetVista();
    if (!pVista || !pVista->GetTe())
        AfxThrowArchiveException(CArchiveException::genericException, kTag);
    return *pVista;
}

QString InfoTe(ter::HWND hTe, int nItem) {
    const int nLargo = ter::GetTerDocInfo(hTe, nItem, nullptr, 0);
    if (nLargo <= 0) return QString();
    QByteArray bytes(nLargo + 1, '\0');
    ter::GetTerDocInfo(hTe, nItem, bytes.data(), nLargo + 1);
    bytes.truncate(nLargo);
    return cp1252::decode(bytes);
}

}  // namespace

CQNEditorDoc::Formato CQNEditorDoc::ElegirFormato(const QString& strArchivo) const {
    QString strExtension = GetExtension(strArchivo);
    // A ".tmp" file is a copy written for mail: it takes the document's own kind.
    if (Es(strExtension, "tmp")) {
        if (m_bRespaldoRTF)
            strExtension = QStringLiteral("rtf");
        else if (GetPathName().isEmpty())
            strExtension = g_bGuardarEnRTF ? QStringLiteral("rtf") : QStringLiteral("dqn");
        else
            strExtension = GetExtension(GetPathName());
    }
    if (Es(strExtension, "dqn")) return Formato::Nativo;
    if ((Es(strExtension, "bkqn") || Es(strExtension, "tmp")) && !m_bRespaldoRTF)
        return Formato::Nativo;
    if (m_bRespaldoRTF || Es(strExtension, "rtf")) return Formato::RTF;
    if (Es(strExtension, "docx")) return Formato::DOCX;
    return Formato::Externo;
}

void CQNEditorDoc::Serialize(CArchive& ar) {
    ar.SetErrorTag(kTag);
    const QString strArchivo = NombreArchivo(ar);
    try {
        switch (ElegirFormato(strArchivo)) {
            case Formato::Nativo:
                if (ar.IsStoring())
                    SerializarNativo(ar);
                else
                    LeerNativo(ar);
                break;
            case Formato::RTF:
                SerializarControl(ar, ter::SAVE_RTF);
                break;
            case Formato::DOCX:
                SerializarControl(ar, ter::SAVE_DOCX);
                break;
            case Formato::Externo:
                if (ar.IsStoring()) AfxThrowArchiveException(CArchiveException::badIndex, kTag);
                LeerExterno(strArchivo);
                break;
        }
    } catch (const CArchiveException& e) {
        m_nCausaCarga = e.m_cause;
        throw;
    } catch (const std::bad_alloc&) {
        // A body too large for memory: the file is refused like any other it cannot hold.
        m_nCausaCarga = CArchiveException::genericException;
        AfxThrowArchiveException(CArchiveException::genericException, kTag);
    }
}

void CQNEditorDoc::SerializarNativo(CArchive& ar) {
    CQNEditorView& vista = VistaDe(*this);
    ar << WORD(kVersionDocumento);
    ar.WriteStringBytes(kFirmaDocumento);
    ar << DWORD(m_tCreado);
    ar << m_strFirma << m_strClave << m_strTitulo << m_strAutor << m_strOrganizacion
       << m_strComentarios;
    ar << DWORD(m_bPlantilla ? 1 : 0);
    // The body carries the metadata too, so that an RTF taken out of it keeps them.
    GuardarInfoRTF();
    vista.Serialize(ar);
}

void CQNEditorDoc::LeerNativo(CArchive& ar) {
    CQNEditorView& vista = VistaDe(*this);
    WORD nVersion = 0;
    ar >> nVersion;
    if (nVersion < kVersionMinima) {
        QString strFirma, strClave;
        // A legacy file that cannot be read stays an empty document, without a message.
        if (LeerFormatoAnterior(ar, nVersion, strFirma, strClave)) {
            m_tCreado = std::uint32_t(QDateTime::currentSecsSinceEpoch());
            m_strFirma = strFirma;
            m_strClave = strClave;
        }
        return;
    }
    if (nVersion > kVersionDocumento) AfxThrowArchiveException(CArchiveException::badIndex, kTag);
    if (ar.ReadStringBytes() != kFirmaDocumento)
        AfxThrowArchiveException(CArchiveException::badIndex, kTag);
    DWORD nCreado = 0, nPlantilla = 0;
    ar >> nCreado;
    ar >> m_strFirma >> m_strClave >> m_strTitulo >> m_strAutor >> m_strOrganizacion >>
        m_strComentarios;
    ar >> nPlantilla;
    m_tCreado = nCreado;
    m_bPlantilla = nPlantilla != 0;
    vista.Serialize(ar);
    if (m_strTitulo.isEmpty()) LeerInfoRTF();
}

void CQNEditorDoc::SerializarControl(CArchive& ar, int nFormato) {
    CQNEditorView& vista = VistaDe(*this);
    if (ar.IsStoring()) {
        GuardarInfoRTF();
        vista.SerializarRadidar(ar, nFormato);
        return;
    }
    vista.SerializarRadidar(ar, nFormato);
    if (nFormato == ter::SAVE_RTF) LeerInfoRTF();
    EditarEncabezadoPie();
}

void CQNEditorDoc::LeerExterno(const QString& strArchivo) {
    CQNEditorView& vista = VistaDe(*this);
    QTemporaryFile temporal(QDir::tempPath() + QStringLiteral("/RTFXXXXXX"));
    if (!temporal.open()) AfxThrowArchiveException(CArchiveException::badIndex, kTag);
    temporal.close();
    if (!ConvertirFormatoExterno(QFileInfo(strArchivo).absoluteFilePath(), temporal.fileName())) {
        framework::AfxMessageBox(
            framework::AfxFormatString(IDS_EXTENSION_NO_PERMITIDA, {GetExtension(strArchivo)}),
            framework::MB_ICONEXCLAMATION);
        AfxThrowArchiveException(CArchiveException::badIndex, kTag);
    }
    try {
        QFile rtf(temporal.fileName());
        if (!rtf.open(QIODevice::ReadOnly)) return;
        CArchive arRTF(&rtf, CArchive::load);
        vista.SerializarRadidar(arRTF, ter::SAVE_RTF);
    } catch (...) {
        AfxThrowArchiveException(CArchiveException::badIndex, kTag);
    }
    LeerInfoRTF();
    EditarEncabezadoPie();
}

void CQNEditorDoc::EditarEncabezadoPie() {
    // Entering the page header and then the footer once lays both out in the control; the
    // caret then goes back to the body, where the user expects to type.
    const ter::HWND hTe = VistaDe(*this).GetTe();
    ter::TerEditHeaderFooter(hTe, TRUE, TRUE);
    ter::TerEditHeaderFooter(hTe, FALSE, TRUE);
    if (ter::GetTerCommandState(hTe, ter::ID_EDIT_HDR_FTR))
        ter::TerRunCommand(hTe, ter::ID_EDIT_HDR_FTR);
}

BOOL CQNEditorDoc::GuardarInfoRTF() {
    const ter::HWND hTe = VistaDe(*this).GetTe();
    ter::SetTerDocInfo(hTe, kInfoTitulo, m_strTitulo);
    ter::SetTerDocInfo(hTe, kInfoAutor, m_strAutor);
    ter::SetTerDocInfo(hTe, kInfoOrganizacion, m_strOrganizacion);
    ter::SetTerDocInfo(hTe, kInfoComentarios, m_strComentarios);
    QString strComentario = FormatearEntrada(
        QStringLiteral("Plantilla"), m_bPlantilla ? QStringLiteral("S") : QStringLiteral("N"));
    if (!m_strClave.isEmpty())
        strComentario += FormatearEntrada(QStringLiteral("Clave"), AHexa(m_strClave));
    if (!m_strFirma.isEmpty())
        strComentario += FormatearEntrada(QStringLiteral("Firma"), AHexa(m_strFirma));
    ter::SetTerDocInfo(hTe, kInfoComentario, strComentario);
    return TRUE;
}

void CQNEditorDoc::LeerInfoRTF() {
    const ter::HWND hTe = VistaDe(*this).GetTe();
    m_strTitulo = InfoTe(hTe, kInfoTitulo);
    m_strAutor = InfoTe(hTe, kInfoAutor);
    m_strOrganizacion = InfoTe(hTe, kInfoOrganizacion);
    m_strComentarios = InfoTe(hTe, kInfoComentarios);
    const QString strComentario = InfoTe(hTe, kInfoComentario);
    // A file from another program: it is a template when it holds fields.
    if (strComentario.isEmpty())
        m_bPlantilla = ter::TerFindField(hTe, ter::FIND_DOC_INFO, QString(), 0, 0);
    // Entries "<name:length:value>" one after another, from after the first "<".
    for (qsizetype nPos = 1; nPos < strComentario.size();) {
        const qsizetype nFinNombre = strComentario.indexOf(QLatin1Char(':'), nPos);
        if (nFinNombre < 0) break;
        const qsizetype nFinLargo = strComentario.indexOf(QLatin1Char(':'), nFinNombre + 1);
        if (nFinLargo < 0) break;
        const QString strNombre = strComentario.mid(nPos, nFinNombre - nPos);
        const qsizetype nLargo = std::max(
            0, strComentario.mid(nFinNombre + 1, nFinLargo - nFinNombre - 1).toInt(nullptr, 16));
        const QString strValor = strComentario.mid(nFinLargo + 1, nLargo);
        if (Es(strNombre, "Plantilla"))
            m_bPlantilla = Es(strValor, "S");
        else if (Es(strNombre, "Clave"))
            m_strClave = DeHexa(strValor);
        else if (Es(strNombre, "Firma"))
            m_strFirma = DeHexa(strValor);
        nPos = nFinLargo + 1 + nLargo + 2;
    }
}
