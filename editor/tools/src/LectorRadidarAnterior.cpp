// Reading the old layout: the header after the version, the three areas as streams or pulled
// strings, the page and printer set-up, and the walk over the body's fields.

#include "tools/LectorRadidarAnterior.h"

#include "base/cp1252.h"
#include "control_anterior.h"
#include "document/codificacion.h"
#include "document/papel.h"
#include "tools/medidas.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

using framework::AfxThrowArchiveException;
using framework::CArchiveException;
using legacyctl::RichTextControl;
using namespace legacyctl;
using namespace anterior;

namespace {

const QString kTagArchivo = QStringLiteral("LeerArchivo");
constexpr DWORD kPieza = 4096;
constexpr int kCodigoCarta = 1;
constexpr int kApaisado = 2;
constexpr int kTwipsPorPunto = 20;
constexpr int kLargoMaximo = 100 * 567;  // a metre
constexpr int kPrimeraPaginaMaxima = 10000;

QString NombreTemporal() {
    QTemporaryFile temporal(QDir::tempPath() + QStringLiteral("/DQNXXXXXX"));
    temporal.setAutoRemove(false);
    if (!temporal.open())
        AfxThrowArchiveException(CArchiveException::genericException, kTagArchivo);
    return temporal.fileName();
}

}  // namespace

CLectorRadidarAnterior::CLectorRadidarAnterior()
    : m_cuerpo(std::make_shared<RichTextControl>()),
      m_encabezado(std::make_shared<RichTextControl>()),
      m_pie(std::make_shared<RichTextControl>()) {}

CLectorRadidarAnterior::~CLectorRadidarAnterior() = default;

BOOL CLectorRadidarAnterior::Crear() {
    // Each control asks for its content from the archive while its load property is set.
    for (RichTextControl* control : {m_cuerpo.get(), m_encabezado.get(), m_pie.get()})
        control->setRequestDataHandler([this](std::int16_t& nBandera, QString& strCadena) {
            PedirCadena(nBandera, strCadena);
        });
    return TRUE;
}

BOOL CLectorRadidarAnterior::Leer(framework::CArchive& ar, WORD nVersion) {
    m_pArchivo = &ar;
    m_nVersion = nVersion;
    m_nCausa = CArchiveException::none;
    GuardarPortapapeles();
    try {
        return LeerDocumento();
    } catch (const CArchiveException& e) {
        m_nCausa =
            e.m_cause == CArchiveException::none ? CArchiveException::genericException : e.m_cause;
    } catch (const oleaut::AutomationError&) {
        m_nCausa = CArchiveException::genericException;
    }
    return FALSE;
}

void CLectorRadidarAnterior::GuardarPortapapeles() {
    const QMimeData* pDatos = QGuiApplication::clipboard()->mimeData();
    m_portapapeles.reset();
    if (!pDatos) return;
    m_portapapeles = std::make_unique<QMimeData>();
    for (const QString& formato : pDatos->formats())
        m_portapapeles->setData(formato, pDatos->data(formato));
}

void CLectorRadidarAnterior::RestaurarPortapapeles() {
    if (m_portapapeles)
        QGuiApplication::clipboard()->setMimeData(m_portapapeles.release());
    else
        QGuiApplication::clipboard()->clear();
}

BOOL CLectorRadidarAnterior::LeerDocumento() {
    for (RichTextControl* control : {m_encabezado.get(), m_pie.get(), m_cuerpo.get()}) {
        for (const char* pszComplemento : {kAddOnPictures, kAddOnObjects})
            Llamar(*control, DISPID_AddOn, {std::int32_t(-1), QString::fromLatin1(pszComplemento)});
    }
    if (m_nVersion >= kVersionIlegible) return FALSE;
    m_strFirma.clear();
    m_strClave.clear();
    m_bCadenasCodificadas = FALSE;
    if (m_nVersion >= kVersionConValores) {
        LeerEncabezado();
        NormalizarValores();
        AjustarPagina();
    }
    if (m_nVersion >= kVersionConFlujos) {
        LeerArchivo(*m_encabezado);
        LeerArchivo(*m_pie);
        LeerArchivo(*m_cuerpo);
    } else {
        for (RichTextControl* control : {m_encabezado.get(), m_pie.get(), m_cuerpo.get()})
            PedirContenido(*control);
        for (RichTextControl* control : {m_cuerpo.get(), m_pie.get(), m_encabezado.get()}) {
            if (LeerI4(*control, DISPID_TextHeight) < 100)
                PonerI4(*control, DISPID_TextHeight, m_nAltoTexto);
            ReajustarControl(*control);
        }
    }
    if (!m_strClave.isEmpty()) {
        // The old writer's form becomes the form in which the document keeps its password.
        CodificarClave(m_strClave, kClaveContrasenaAnterior);
        CodificarClave(m_strClave, ClaveEditor());
    }
    RecorrerCampos();
    return TRUE;
}

void CLectorRadidarAnterior::LeerEncabezado() {
    framework::CArchive& ar = *m_pArchivo;
    BYTE nIgnorado = 0;
    if (m_nVersion >= kVersionCadenasCodificadas) {
        m_bCadenasCodificadas = TRUE;
        ar >> nIgnorado;
        if (m_nVersion >= kVersionConFirma) {
            ar >> m_strFirma;
            ar >> nIgnorado;
        }
    }
    if (m_nVersion >= kVersionConClave) ar >> m_strClave;
    int* const valores[] = {&m_nPrimeraPagina, &m_nDistanciaPie,   &m_nDistanciaEncabezado,
                            &m_nCuartoValor,   &m_nAnchoPapel,     &m_nAltoPapel,
                            &m_nCodigoPapel,   &m_nOrientacion,    &m_nMargenIzquierdo,
                            &m_nMargenDerecho, &m_nMargenSuperior, &m_nMargenInferior};
    for (int* pValor : valores) {
        LONG nValor = 0;
        ar >> nValor;
        *pValor = nValor;
    }
}

// Each length written as centimetres and read back, which rounds it to a hundredth of one. A
// damaged file's lengths are first brought within a page's reach, so that the sums of the page
// layout cannot overflow.
void CLectorRadidarAnterior::NormalizarValores() {
    for (int* pValor :
         {&m_nDistanciaPie, &m_nDistanciaEncabezado, &m_nAnchoPapel, &m_nAltoPapel,
          &m_nMargenIzquierdo, &m_nMargenDerecho, &m_nMargenSuperior, &m_nMargenInferior})
        *pValor = TextoATwips(TwipsATexto(std::clamp(*pValor, 0, kLargoMaximo)));
    m_nPrimeraPagina = std::min(m_nPrimeraPagina, kPrimeraPaginaMaxima);
}

void CLectorRadidarAnterior::LeerArchivo(RichTextControl& control) {
    framework::CArchive& ar = *m_pArchivo;
    const QString strArchivo = NombreTemporal();
    struct Borrar {
        QString ruta;
        ~Borrar() { QFile::remove(ruta); }
    } borrar{strArchivo};
    QFile archivo(strArchivo);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        AfxThrowArchiveException(CArchiveException::genericException, kTagArchivo);
    DWORD nRestantes = 0;
    ar >> nRestantes;
    QByteArray pieza(kPieza, '\0');
    while (nRestantes > 0) {
        const UINT nPedidos = std::min(nRestantes, kPieza);
        const UINT nLeidos = ar.Read(pieza.data(), nPedidos);
        if (nLeidos == 0) AfxThrowArchiveException(CArchiveException::endOfFile, kTagArchivo);
        CodificarBytes(reinterpret_cast<BYTE*>(pieza.data()), nLeidos, kClaveAnterior);
        if (archivo.write(pieza.constData(), nLeidos) != qint64(nLeidos))
            AfxThrowArchiveException(CArchiveException::genericException, kTagArchivo);
        nRestantes -= nLeidos;
    }
    archivo.close();
    CargarEnControl(control, strArchivo);
}

void CLectorRadidarAnterior::CargarEnControl(RichTextControl& control, const QString& strArchivo) {
    const oleaut::Variant vista = LeerPropiedad(control, DISPID_ViewMode);
    PonerI4(control, DISPID_LoadFlags, 0);
    Llamar(control, DISPID_ResetLoad);
    Poner(control, DISPID_FileName, strArchivo);
    PonerI4(control, DISPID_LoadSource, 2);
    PonerI4(control, DISPID_LoadAction, 1);
    const int nResultado = LeerI4(control, DISPID_LoadAction);
    Poner(control, DISPID_Redraw, oleaut::Variant::fromBool(false));
    Poner(control, DISPID_ViewMode, vista);
    if (nResultado < 0) AfxThrowArchiveException(CArchiveException::genericException, kTagArchivo);
}

void CLectorRadidarAnterior::PedirContenido(RichTextControl& control) {
    const oleaut::Variant vista = LeerPropiedad(control, DISPID_ViewMode);
    PonerI4(control, DISPID_LoadSource, 2);
    PonerI4(control, DISPID_LoadAction, 3);
    Poner(control, DISPID_Redraw, oleaut::Variant::fromBool(false));
    Poner(control, DISPID_ViewMode, vista);
    if (LeerI4(control, DISPID_LoadAction) < 0)
        AfxThrowArchiveException(CArchiveException::genericException, kTagArchivo);
}

// The next archive string of the area being pulled; the three controls ask in turn.
void CLectorRadidarAnterior::PedirCadena(std::int16_t& nBandera, QString& strCadena) {
    QByteArray bytes = m_pArchivo->ReadStringBytes();
    if (m_bCadenasCodificadas) CodificarBytes(bytes, kClaveAnterior);
    strCadena = cp1252::decode(bytes);
    nBandera = 1;
}

void CLectorRadidarAnterior::AjustarPagina() {
    if (!GetDimensionesPapel(m_nCodigoPapel, m_nAnchoPapel, m_nAltoPapel))
        GetDimensionesPapel(kCodigoCarta, m_nAnchoPapel, m_nAltoPapel);
    int nAnchoPagina = m_nAnchoPapel, nAltoPagina = m_nAltoPapel;
    int nAnchoImprimible = nAnchoPagina, nAltoImprimible = nAltoPagina;
    // The document's paper and orientation on the default printer give the page metrics.
    // Without an installed printer there is none to pick: the paper is all printable.
    const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
    if (!predeterminada.isNull()) {
        QPrinter impresora(predeterminada);
        impresora.setPageSize(
            QPageSize(QSizeF(m_nAnchoPapel, m_nAltoPapel) / kTwipsPorPunto, QPageSize::Point));
        impresora.setPageOrientation(m_nOrientacion == kApaisado ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
        const QPageLayout pagina = impresora.pageLayout();
        const QRectF completa = pagina.fullRect(QPageLayout::Point);
        const QRectF imprimible = pagina.paintRect(QPageLayout::Point);
        nAnchoPagina = qRound(completa.width() * kTwipsPorPunto);
        nAltoPagina = qRound(completa.height() * kTwipsPorPunto);
        nAnchoImprimible = qRound(imprimible.width() * kTwipsPorPunto);
        nAltoImprimible = qRound(imprimible.height() * kTwipsPorPunto);
    }
    if (m_nOrientacion == kApaisado) std::swap(m_nAnchoPapel, m_nAltoPapel);
    m_nAltoNoImprimible = nAltoPagina - nAltoImprimible;
    m_nAnchoNoImprimible = nAnchoPagina - nAnchoImprimible;
    for (int* pMargen : {&m_nMargenSuperior, &m_nMargenInferior})
        *pMargen = std::max(*pMargen, m_nAltoNoImprimible / 2);
    for (int* pMargen : {&m_nMargenIzquierdo, &m_nMargenDerecho})
        *pMargen = std::max(*pMargen, m_nAnchoNoImprimible / 2);
    m_nAltoTexto = m_nAltoPapel - m_nMargenSuperior - m_nMargenInferior;
    m_nAnchoTexto = m_nAnchoPapel - m_nMargenIzquierdo - m_nMargenDerecho;

    PonerI4(*m_cuerpo, DISPID_TextHeight, m_nAltoTexto);
    Poner(*m_cuerpo, DISPID_FixedHeight, std::int16_t(-1));
    PonerI4(*m_cuerpo, DISPID_TextWidth, m_nAnchoTexto);
    Llamar(*m_cuerpo, DISPID_HeaderFooter,
           {std::int32_t(m_nDistanciaEncabezado), std::int32_t(m_nDistanciaPie)});
    for (RichTextControl* control : {m_encabezado.get(), m_pie.get()}) {
        PonerI4(*control, DISPID_TextHeight, m_nAltoTexto);
        PonerI4(*control, DISPID_TextWidth, m_nAnchoTexto);
    }
}

void CLectorRadidarAnterior::ReajustarControl(RichTextControl& control) {
    const QString strArchivo = NombreTemporal();
    for (DISPID id : {DISPID_Subheading, DISPID_Heading})
        control.Invoke(id, oleaut::DISPATCH_PROPERTYPUT, {std::int32_t(0), QString()});
    const oleaut::Variant vista = LeerPropiedad(control, DISPID_ViewMode);
    const std::int32_t nBuffer = 0;
    Llamar(control, DISPID_BeginLayout, {nBuffer});
    const int nInicio = LeerI4(control, DISPID_SelStart);
    const int nLargo = LeerI4(control, DISPID_SelLength);
    PonerI4(control, DISPID_ViewMode, 2);
    Seleccionar(control, 0, Llamar(control, DISPID_TextLength));
    Poner(control, DISPID_FileName, strArchivo);
    PonerI4(control, DISPID_LoadSource, 2);
    PonerI4(control, DISPID_Relayout, 1);
    PonerI4(control, DISPID_LoadAction, 1);
    Llamar(control, DISPID_EndLayout, {nBuffer});
    Seleccionar(control, nInicio, nLargo);
    Poner(control, DISPID_ViewMode, vista);
    QFile::remove(strArchivo);
    if (LeerI4(control, DISPID_LoadAction) < 0)
        AfxThrowArchiveException(CArchiveException::genericException, kTagArchivo);
}

// The old body's fields are shown in black; they keep their numbers for the conversion.
void CLectorRadidarAnterior::RecorrerCampos() {
    RichTextControl& c = *m_cuerpo;
    const int nInicio = LeerI4(c, DISPID_SelStart);
    const int nLargo = LeerI4(c, DISPID_SelLength);
    Seleccionar(c, 0, 0);
    for (int nAnterior = -1;;) {
        if (!Llamar(c, DISPID_NextField, {std::int32_t(0), std::int32_t(1)})) break;
        const int nPosicion = LeerI4(c, DISPID_SelStart);
        if (LeerI4(c, DISPID_SelField) == 0 || nPosicion <= nAnterior) break;
        nAnterior = nPosicion;
        PonerI4(c, DISPID_SelColor, 0);
    }
    Poner(c, DISPID_Redraw, oleaut::Variant::fromBool(false));
    Seleccionar(c, nInicio, nLargo);
}
