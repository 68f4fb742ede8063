#include "tools/convertidor_texto.h"

#include "framework/app.h"
#include "registry/registry.h"

#include <QFileInfo>

using namespace converters;

namespace {

constexpr std::size_t kTamanoBuffer = 4096;
constexpr std::size_t kTamanoClase = 256;
// A registry value longer than the buffer the converters' hosts read it into counts as missing.
constexpr qsizetype kMaximoValor = 254;

// The converter now converting: the output callback receives no context of its own.
CConvertidorTexto* g_pConvertidor = nullptr;

QString LeerValor(const registry::RegKey& clave, const char* pszNombre) {
    const QString valor = clave.queryString(QLatin1String(pszNombre)).value_or(QString());
    return valor.toLocal8Bit().size() > kMaximoValor ? QString() : valor;
}

// "*." and the extensions, blanks becoming ";*.": "doc dot" gives "*.doc;*.dot".
QString FiltroDe(const QString& strExtensiones) {
    QString filtro = QStringLiteral("*.") + strExtensiones;
    return filtro.replace(u' ', QStringLiteral(";*."));
}

// "*." and what follows the path's last "." ("*" without one), then ";", in lower case.
QString PatronDe(const QString& strArchivo) {
    const qsizetype nPunto = strArchivo.lastIndexOf(u'.');
    const QString ext = nPunto < 0 ? QStringLiteral("*") : strArchivo.mid(nPunto + 1);
    return (QStringLiteral("*.") + ext + u';').toLower();
}

}  // namespace

CConvertidorTexto::~CConvertidorTexto() {
    LiberarConvertidor();
    if (m_hBuffer) m_hBuffer = GlobalFree(m_hBuffer);
}

BOOL CConvertidorTexto::CargarConvertidores() {
    const auto raiz =
        registry::RegKey::open(registry::Hive::LocalMachine, QString::fromLatin1(kClaveImportar));
    if (!raiz) return TRUE;
    for (const QString& subclave : raiz->subkeys()) {
        const auto clave =
            registry::RegKey::open(registry::Hive::LocalMachine, raiz->path() + u'\\' + subclave);
        if (!clave) continue;
        const QString nombre = LeerValor(*clave, "Name");
        const QString extensiones = LeerValor(*clave, "Extensions");
        const QString ruta = LeerValor(*clave, "Path");
        if (nombre.isEmpty() || extensiones.isEmpty() || ruta.isEmpty()) continue;
        const QString motivo = ComprobarBiblioteca(ruta);
        if (!motivo.isEmpty()) {
            m_omitidos << nombre + QStringLiteral(" (") + ruta + QStringLiteral("): ") + motivo;
            continue;
        }
        m_nombres << nombre;
        m_filtros << FiltroDe(extensiones);
        m_rutas << ruta;
    }
    return TRUE;
}

QString CConvertidorTexto::ComprobarBiblioteca(const QString& strRuta) {
    if (!QFileInfo::exists(strRuta)) return QStringLiteral("no existe");
    HMODULE hBiblioteca = LoadLibrary(strRuta);
    if (!hBiblioteca) return LastLibraryError();
    QString motivo;
    for (const char* pszFuncion : {"IsFormatCorrect32", "ForeignToRtf32"}) {
        if (!GetProcAddress(hBiblioteca, pszFuncion))
            motivo = QStringLiteral("falta ") + QLatin1String(pszFuncion);
    }
    FreeLibrary(hBiblioteca);
    return motivo;
}

BOOL CConvertidorTexto::ImportarArchivo(const QString& strArchivo, const QString& strRTF) {
    const QString patron = PatronDe(strArchivo);
    int nComodin = -1, nCandidato = -1;
    for (int i = 0; i < m_filtros.size(); ++i) {
        const QString filtro = (m_filtros[i] + u';').toLower();
        if (filtro == QLatin1String("*.*;")) {
            nComodin = i;
        } else if (filtro.contains(patron) && CargarConvertidor(i)) {
            nCandidato = i;
            if (EsRadidarCorrecto(strArchivo)) break;
        }
    }
    // A candidate that did not recognise the file is still used: the last one loaded stays.
    if (nCandidato < 0 && (nComodin < 0 || !CargarConvertidor(nComodin))) return FALSE;
    if (!m_pForeignToRtf32) return FALSE;

    m_archivoRTF.setFileName(strRTF);
    if (!m_archivoRTF.open(QIODevice::WriteOnly | QIODevice::Truncate)) return FALSE;
    const QString vacio;
    HGLOBAL hArchivo = CadenaAGlobal(&strArchivo, TRUE);
    HGLOBAL hClase = CadenaAGlobal(&vacio, FALSE);
    HGLOBAL hSubconjunto = CadenaAGlobal(&vacio, FALSE);
    m_hBuffer = GlobalAlloc(kTamanoBuffer);
    g_pConvertidor = this;
    const short nResultado =
        m_pForeignToRtf32(hArchivo, nullptr, m_hBuffer, hClase, hSubconjunto, EscribirBloque);
    g_pConvertidor = nullptr;
    GlobalFree(hArchivo);
    GlobalFree(hClase);
    GlobalFree(hSubconjunto);
    m_hBuffer = GlobalFree(m_hBuffer);
    m_archivoRTF.close();
    return nResultado == fceNoErr;
}

QString CConvertidorTexto::ObtenerFiltros() const {
    QString filtros;
    for (int i = 0; i < m_nombres.size(); ++i)
        filtros += m_nombres[i] + QStringLiteral(" (") + m_filtros[i] + QStringLiteral(")|") +
                   m_filtros[i] + u'|';
    return filtros;
}

BOOL CConvertidorTexto::CargarConvertidor(int nIndice) {
    LiberarConvertidor();
    if (nIndice < 0 || nIndice >= m_rutas.size() || !QFileInfo::exists(m_rutas[nIndice]))
        return FALSE;
    m_hBiblioteca = LoadLibrary(m_rutas[nIndice]);
    if (!m_hBiblioteca) return FALSE;
    ObtenerFunciones();
    // A converter that cannot convert is taken as one that does not load.
    if (!m_pForeignToRtf32) {
        LiberarConvertidor();
        return FALSE;
    }
    if (m_pInitConverter32) {
        framework::CWinApp* pApp = framework::AfxGetApp();
        void* hVentana = pApp ? static_cast<void*>(pApp->m_pMainWnd) : nullptr;
        const QByteArray nombre = pApp ? pApp->m_pszAppName.toUpper().toLocal8Bit() : QByteArray();
        m_pInitConverter32(hVentana, nombre.constData());
    }
    return TRUE;
}

void CConvertidorTexto::ObtenerFunciones() {
    m_pInitConverter32 =
        reinterpret_cast<InitConverter32Fn>(GetProcAddress(m_hBiblioteca, "InitConverter32"));
    m_pIsFormatCorrect32 =
        reinterpret_cast<IsFormatCorrect32Fn>(GetProcAddress(m_hBiblioteca, "IsFormatCorrect32"));
    m_pForeignToRtf32 =
        reinterpret_cast<ForeignToRtf32Fn>(GetProcAddress(m_hBiblioteca, "ForeignToRtf32"));
    m_pRtfToForeign32 =
        reinterpret_cast<RtfToForeign32Fn>(GetProcAddress(m_hBiblioteca, "RtfToForeign32"));
}

void CConvertidorTexto::LiberarConvertidor() {
    if (m_hBiblioteca) FreeLibrary(m_hBiblioteca);
    m_hBiblioteca = nullptr;
    m_pInitConverter32 = nullptr;
    m_pIsFormatCorrect32 = nullptr;
    m_pForeignToRtf32 = nullptr;
    m_pRtfToForeign32 = nullptr;
}

BOOL CConvertidorTexto::EsRadidarCorrecto(const QString& strArchivo) {
    if (!m_hBiblioteca || !m_pIsFormatCorrect32) return FALSE;
    HGLOBAL hArchivo = CadenaAGlobal(&strArchivo, TRUE);
    HGLOBAL hClase = GlobalAlloc(kTamanoClase);
    const short nResultado = m_pIsFormatCorrect32(hArchivo, hClase);
    GlobalFree(hArchivo);
    GlobalFree(hClase);
    return nResultado == 1;
}

HGLOBAL CConvertidorTexto::CadenaAGlobal(const QString* pstrTexto, BOOL bOEM) {
    if (!pstrTexto) return nullptr;
    // The converters' "OEM" text is the file system's encoding here, so the path opens as given.
    return BlockWithText(bOEM ? QFile::encodeName(*pstrTexto) : pstrTexto->toLocal8Bit());
}

long CConvertidorTexto::EscribirBloque(long nBytes, long) {
    CConvertidorTexto* pEste = g_pConvertidor;
    if (!pEste) return 0;
    const void* pDatos = GlobalLock(pEste->m_hBuffer);
    if (!pDatos) return 0;
    const long nValidos = std::min<long>(nBytes, long(GlobalSize(pEste->m_hBuffer)));
    const qint64 nEscritos =
        nValidos > 0 ? pEste->m_archivoRTF.write(static_cast<const char*>(pDatos), nValidos) : 0;
    GlobalUnlock(pEste->m_hBuffer);
    return nEscritos == std::max<long>(nValidos, 0) ? 0 : -1;
}
