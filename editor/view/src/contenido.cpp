// The document's content moving between an archive and the control.

#include "view/QNEditorView.h"

#include "app/bitacora.h"
#include "document/codificacion.h"
#include "framework/archive.h"

#include <QFileDevice>
#include <QIODevice>

#include <algorithm>
#include <new>

using framework::CArchive;
using framework::CArchiveException;

namespace {

// The path of the archive's file, for the log and the archive errors.
QString RutaArchivo(const CArchive& ar) {
    const auto* pArchivo = qobject_cast<const QFileDevice*>(ar.GetFile());
    return pArchivo ? pArchivo->fileName() : QString();
}

// Selects a transfer format for one transfer and the default one again afterwards, also when
// the transfer fails.
class CFormatoTransferencia {
public:
    CFormatoTransferencia(ter::HWND hTe, int nFormato) : m_hTe(hTe) {
        ter::SetTerSaveFormat(m_hTe, nFormato);
    }
    ~CFormatoTransferencia() { ter::SetTerSaveFormat(m_hTe, ter::SAVE_DEFAULT); }
    CFormatoTransferencia(const CFormatoTransferencia&) = delete;
    CFormatoTransferencia& operator=(const CFormatoTransferencia&) = delete;

private:
    ter::HWND m_hTe;
};

[[noreturn]] void Truncado(const CArchive& ar, DWORD nLongitud, DWORD nLeido) {
    const QString strRuta = RutaArchivo(ar);
    BitacoraSiempre("El archivo '%s' está truncado. Tamaño esperado: %d, leído %d",
                    qUtf8Printable(strRuta), static_cast<int>(nLongitud), static_cast<int>(nLeido));
    framework::AfxThrowArchiveException(CArchiveException::endOfFile, strRuta);
}

}  // namespace

void CQNEditorView::Serialize(CArchive& ar) {
    CFormatoTransferencia formato(m_hTe, ter::SAVE_RTF);
    if (ar.IsStoring()) {
        const DWORD nLongitud = TomarContenidoParaEscribir();
        ar << nLongitud;
        EscribirContenido(ar, TRUE);
    } else {
        DWORD nLongitud = 0;
        ar >> nLongitud;
        LeerContenido(ar, nLongitud, TRUE);
    }
}

void CQNEditorView::SerializarRadidar(CArchive& ar, int nFormato) {
    CFormatoTransferencia formato(m_hTe, nFormato);
    if (ar.IsStoring()) {
        TomarContenidoParaEscribir();
        EscribirContenido(ar, FALSE);
    } else {
        const qint64 nTamano = ar.GetFile() ? ar.GetFile()->size() : 0;
        LeerContenido(ar, static_cast<DWORD>(std::clamp<qint64>(nTamano, 0, 0xFFFFFFFF)), FALSE);
    }
}

// A control that cannot give its document would otherwise be saved as an empty body, over the
// file that held the text.
DWORD CQNEditorView::TomarContenidoParaEscribir() {
    const DWORD nLongitud = ObtenerContenido();
    if (!m_hContenido)
        framework::AfxThrowArchiveException(CArchiveException::genericException,
                                            QStringLiteral("Serialize"));
    return nLongitud;
}

DWORD CQNEditorView::ObtenerContenido() {
    LiberarContenido();
    long nLongitud = 0;
    m_hContenido = m_hTe ? ter::TerSaveToMemory(m_hTe, &nLongitud) : nullptr;
    m_nLongContenido = m_hContenido ? static_cast<DWORD>(nLongitud) : 0;
    return m_nLongContenido;
}

void CQNEditorView::LiberarContenido() {
    if (m_hContenido) ter::GlobalFree(m_hContenido);
    m_hContenido = nullptr;
    m_nLongContenido = 0;
}

void CQNEditorView::EscribirContenido(CArchive& ar, BOOL bCodificado) {
    if (!m_hContenido) return;
    auto* pBytes = static_cast<BYTE*>(ter::GlobalLock(m_hContenido));
    try {
        const BYTE nClave = bCodificado ? ClaveEditor() : 0;
        for (DWORD nHecho = 0; nHecho < m_nLongContenido;) {
            const DWORD nTrozo = std::min(kTamanoBloqueContenido, m_nLongContenido - nHecho);
            if (bCodificado) CodificarBytes(pBytes + nHecho, nTrozo, nClave);
            ar.Write(pBytes + nHecho, nTrozo);
            nHecho += nTrozo;
        }
    } catch (...) {
        ter::GlobalUnlock(m_hContenido);
        throw;
    }
    ter::GlobalUnlock(m_hContenido);
    LiberarContenido();
    ter::SetTerModified(m_hTe, FALSE);
}

void CQNEditorView::LeerContenido(CArchive& ar, DWORD nLongitud, BOOL bCodificado) {
    // A length that the rest of the file cannot hold is known to be short before anything is
    // allocated: a damaged length field must not make the editor claim gigabytes.
    const QIODevice* pArchivo = ar.GetFile();
    if (pArchivo && !pArchivo->isSequential() &&
        pArchivo->bytesAvailable() < static_cast<qint64>(nLongitud)) {
        const auto nDisponible = static_cast<DWORD>(pArchivo->bytesAvailable());
        Truncado(ar, nLongitud, nDisponible - nDisponible % kTamanoBloqueContenido);
    }
    ter::HGLOBAL hBloque = ter::GlobalAlloc(static_cast<std::size_t>(nLongitud) + 1);
    auto* pBytes = hBloque ? static_cast<BYTE*>(ter::GlobalLock(hBloque)) : nullptr;
    if (!pBytes) {
        if (hBloque) ter::GlobalFree(hBloque);
        throw std::bad_alloc();
    }
    const BYTE nClave = bCodificado ? ClaveEditor() : 0;
    for (DWORD nLeido = 0; nLeido < nLongitud;) {
        const DWORD nTrozo = std::min(kTamanoBloqueContenido, nLongitud - nLeido);
        if (ar.Read(pBytes + nLeido, nTrozo) < nTrozo) {
            ter::GlobalUnlock(hBloque);
            ter::GlobalFree(hBloque);
            Truncado(ar, nLongitud, nLeido);
        }
        if (bCodificado) CodificarBytes(pBytes + nLeido, nTrozo, nClave);
        nLeido += nTrozo;
    }
    pBytes[nLongitud] = 0;
    ter::GlobalUnlock(hBloque);
    const BOOL bCargado =
        ter::TerLoadFromMemory(m_hTe, hBloque, static_cast<long>(nLongitud), QString(), TRUE);
    // The control keeps a copy of what it loads.
    ter::GlobalFree(hBloque);
    // Bytes the control cannot read (a damaged body, another key) must not open as an empty
    // document that a save would then write over the file.
    if (!bCargado)
        framework::AfxThrowArchiveException(CArchiveException::badIndex,
                                            QStringLiteral("Serialize"));
}

void CQNEditorView::NuevoContenido() {
    ter::HGLOBAL hBloque = ter::GlobalAlloc(1);
    if (!hBloque) throw std::bad_alloc();
    *static_cast<char*>(ter::GlobalLock(hBloque)) = '\r';
    ter::GlobalUnlock(hBloque);
    ter::TerLoadFromMemory(m_hTe, hBloque, 1, QString(), TRUE);
    ter::GlobalFree(hBloque);
}
