// The document-level members of the automation object: connection and variables, making a
// document from a template, review, printing, saving in the four formats, showing and closing.

#include "document/QNEditorDoc.h"

#include "app/QNEditor.h"
#include "app/bitacora.h"
#include "document/conexiones.h"
#include "framework/app.h"
#include "framework/cmdtarget.h"
#include "framework/frame.h"
#include "motor/reparar_plantilla.h"
#include "motor/resolver_plantilla.h"
#include "oleaut/error.h"
#include "ter/ter.h"
#include "view/QNEditorView.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

namespace {

// The value that the signature members return until signing is built.
constexpr std::int16_t kFirmaNoDisponible = 1;
// How long Imprimir waits between its looks at the control's printing.
constexpr DWORD kEsperaImpresion = 500;

}  // namespace

// ---- The object and its document.

const com::DispatchTable<CDocumentoAutomatizacion>& CDocumentoAutomatizacion::dispatchTable() {
    using C = CDocumentoAutomatizacion;
    static constexpr const auto& t = automation::kMiembrosDocumento;
    static const com::DispatchTable<C> tabla(
        t, {
               com::property<t, "Conexion", &C::GetConexion, &C::SetConexion>(),
               com::property<t, "TipoEdicion", &C::GetTipoEdicion, &C::SetTipoEdicion>(),
               com::property<t, "Alineamiento", &C::GetAlineamiento, &C::SetAlineamiento>(),
               com::property<t, "TamFont", &C::GetTamFont, &C::SetTamFont>(),
               com::property<t, "Font", &C::GetFont, &C::SetFont>(),
               com::property<t, "Italico", &C::GetItalico, &C::SetItalico>(),
               com::property<t, "Negrita", &C::GetNegrita, &C::SetNegrita>(),
               com::property<t, "Subrayado", &C::GetSubrayado, &C::SetSubrayado>(),
               com::method<t, "ActivarNotificacion", &C::ActivarNotificacion>(),
               com::method<t, "RevisarMachote", &C::RevisarMachote>(),
               com::method<t, "ImprimirMachote", &C::ImprimirMachote>(),
               com::method<t, "ElaborarMachote", &C::ElaborarMachote>(),
               com::method<t, "PonerValorVariable", &C::PonerValorVariable>(),
               com::method<t, "LimpiarVariables", &C::LimpiarVariables>(),
               com::method<t, "ObtenerValorVariable", &C::ObtenerValorVariable>(),
               com::method<t, "MostrarEditor", &C::MostrarEditor>(),
               com::method<t, "ElaborarDocumento", &C::ElaborarDocumento>(),
               com::method<t, "RevisarDocumento", &C::RevisarDocumento>(),
               com::method<t, "ImprimirDocumento", &C::ImprimirDocumento>(),
               com::method<t, "Variable", &C::Variable>(),
               com::method<t, "IrAInicioDoc", &C::IrAInicioDoc>(),
               com::method<t, "GuardarComo", &C::GuardarComo>(),
               com::method<t, "InsertarTexto", &C::InsertarTexto>(),
               com::method<t, "Imprimir", &C::Imprimir>(),
               com::method<t, "NuevoDocument", &C::NuevoDocument>(),
               com::method<t, "GuardarComoHtml", &C::GuardarComoHtml>(),
               com::property<t, "Interlineado", &C::GetInterlineado, &C::SetInterlineado>(),
               com::method<t, "IrAFinLin", &C::IrAFinLin>(),
               com::method<t, "IrAInicioLin", &C::IrAInicioLin>(),
               com::method<t, "GuardarComoRTF", &C::GuardarComo>(),
               com::method<t, "IrAFinDoc", &C::IrAFinDoc>(),
               com::method<t, "InsertarImagen", &C::InsertarImagen>(),
               com::method<t, "InsertarTabla", &C::InsertarTabla>(),
               com::method<t, "IrACelda", &C::IrACelda>(),
               com::method<t, "CerrarDocumento", &C::CerrarDocumento>(),
               com::method<t, "GuardarComoPDF", &C::GuardarComoPDF>(),
               com::method<t, "InsertarFirmaDigital", &C::InsertarFirmaDigital>(),
               com::method<t, "RemoverFirmaDigital", &C::RemoverFirmaDigital>(),
               com::method<t, "Buscar", &C::Buscar>(),
               com::method<t, "Reparar", &C::Reparar>(),
           });
    return tabla;
}

CQNEditorDoc& CDocumentoAutomatizacion::Doc() const {
    if (!m_pDoc)
        throw oleaut::AutomationError(oleaut::E_UNEXPECTED, QStringLiteral("QNEditor"),
                                      QStringLiteral("El documento ya fue cerrado"));
    return *m_pDoc;
}

CQNEditorView& CDocumentoAutomatizacion::Vista() const {
    CQNEditorView* pVista = Doc().GetVista();
    if (!pVista || !pVista->GetTe())
        throw oleaut::AutomationError(oleaut::E_UNEXPECTED, QStringLiteral("QNEditor"),
                                      QStringLiteral("El documento no tiene vista"));
    return *pVista;
}

oleaut::DispatchPtr CQNEditorDoc::GetObjetoAutomatizacion() {
    if (auto objeto = m_enlaceAutomatizacion.m_wpObjeto.lock()) return objeto;
    auto objeto = std::make_shared<CDocumentoAutomatizacion>(this);
    m_enlaceAutomatizacion.m_wpObjeto = objeto;
    return objeto;
}

oleaut::DispatchPtr CQNEditorDoc::CrearObjetoCliente() {
    std::shared_ptr<CDocumentoAutomatizacion> objeto(new CDocumentoAutomatizacion(this),
                                                     [](CDocumentoAutomatizacion* p) {
                                                         // The client's last reference is gone: so
                                                         // is its document.
                                                         if (CQNEditorDoc* pDoc = p->Documento())
                                                             pDoc->OnCloseDocument();
                                                         delete p;
                                                     });
    m_enlaceAutomatizacion.m_wpObjeto = objeto;
    return objeto;
}

void CDocumentoAutomatizacion::PrepararVista() {
    Vista().OnInitialUpdate();
}

void CDocumentoAutomatizacion::PonerPrimeraPagina(int nPrimeraPagina) {
    ter::SetTerPageNumbering(Vista().GetTe(), -1, 0, TRUE, nPrimeraPagina);
}

bool CDocumentoAutomatizacion::AbrirSinBloqueo(const QString& strRuta) {
    CQNEditorDoc& d = Doc();
    // A missing file is the client's to report: a message would wait on a hidden editor.
    if (!QFileInfo(strRuta).isFile()) return false;
    d.DesbloquearArchivo();
    if (!d.framework::CDocument::OnOpenDocument(strRuta)) return false;
    return d.m_strClave.isEmpty() || d.PedirContrasena();
}

// ---- Connection and variables.

QString CDocumentoAutomatizacion::GetConexion() {
    return Doc().m_strConexion;
}

void CDocumentoAutomatizacion::SetConexion(QString strConexion) {
    CConexiones conexiones;
    conexiones.SetConexion(strConexion);
    Doc().m_strConexion = conexiones.GetConexion();
}

std::int16_t CDocumentoAutomatizacion::PonerValorVariable(QString strNombre, QString strValor) {
    Bitacora("PonerValorVariable: Inicio: '%s'<-'%s'", qUtf8Printable(strNombre),
             qUtf8Printable(strValor));
    Vista().m_listaVariables.PonerValor(strNombre.trimmed(), strValor);
    Bitacora("PonerValorVariable: Final");
    return 0;
}

void CDocumentoAutomatizacion::LimpiarVariables() {
    Bitacora("LimpiarVariables: Inicio");
    Vista().m_listaVariables.Limpiar();
    Bitacora("LimpiarVariables: Final");
}

QString CDocumentoAutomatizacion::ObtenerValorVariable(QString strNombre) {
    Bitacora("ObtenerValorVariable: Inicio");
    const QString valor = Vista().m_listaVariables.ObtenerValor(strNombre.trimmed());
    Bitacora("ObtenerValorVariable: Final: '%s'->'%s'", qUtf8Printable(strNombre),
             qUtf8Printable(valor));
    return valor;
}

QString CDocumentoAutomatizacion::Variable(QString strNombre) {
    return ObtenerValorVariable(strNombre);
}

// ---- Making, reviewing and printing.

std::int16_t CDocumentoAutomatizacion::ElaborarDocumento(QString strPlantilla, QString strDocumento,
                                                         QString strTitulo, std::int16_t nEditar,
                                                         std::int16_t nPrimeraPagina) {
    Bitacora("ElaborarDocumento: Inicio");
    CQNEditorDoc& d = Doc();
    d.m_bBloqueable = FALSE;  // the template file stays free
    if (!d.OnOpenDocument(strPlantilla)) {
        d.m_bBloqueable = TRUE;
        return 0;
    }
    d.InicializarPropiedades();
    d.SetPathName(strDocumento, FALSE);
    PrepararVista();
    d.SetSoloLectura(nEditar == 0);
    PonerPrimeraPagina(nPrimeraPagina);
    d.m_strTitulo = strTitulo;
    d.SetPlantilla(FALSE);
    ResolverPlantilla(Vista());
    d.m_bBloqueable = TRUE;
    if (!d.OnSaveDocument(strDocumento)) {
        Bitacora("ElaborarDocumento - OnSaveDocument falló (%s)", qUtf8Printable(strDocumento));
        return 0;
    }
    ter::SetTerModified(Vista().GetTe(), FALSE);
    d.SetModifiedFlag(FALSE);
    Bitacora("ElaborarDocumento: Fin");
    return 0;
}

bool CDocumentoAutomatizacion::Revisar(const QString& strRuta, const QString& strTitulo,
                                       std::int16_t nSoloLectura,
                                       std::optional<int> nPrimeraPagina) {
    if (!AbrirSinBloqueo(strRuta)) return false;
    CQNEditorDoc& d = Doc();
    PrepararVista();
    d.SetPathName(strRuta, FALSE);
    d.SetSoloLectura(nSoloLectura != 0);
    d.m_bRevision = nSoloLectura != 0;
    if (nPrimeraPagina) PonerPrimeraPagina(*nPrimeraPagina);
    ter::SetTerModified(Vista().GetTe(), FALSE);
    d.SetModifiedFlag(FALSE);
    d.m_strTitulo = strTitulo;
    return true;
}

std::int16_t CDocumentoAutomatizacion::RevisarDocumento(QString strRuta, QString strTitulo,
                                                        std::int16_t nSoloLectura,
                                                        std::int32_t nPrimeraPagina) {
    Bitacora("RevisarDocumento('%s','%s',%d,%d): Inicio", qUtf8Printable(strRuta),
             qUtf8Printable(strTitulo), nSoloLectura, nPrimeraPagina);
    if (!Revisar(strRuta, strTitulo, nSoloLectura, nPrimeraPagina)) return 0;
    Bitacora("RevisarDocumento: Fin");
    return 1;
}

std::int16_t CDocumentoAutomatizacion::RevisarMachote(QString strRuta, QString strTitulo,
                                                      std::int16_t nSoloLectura) {
    Bitacora("RevisarMachote: Inicio");
    if (!Revisar(strRuta, strTitulo, nSoloLectura, std::nullopt)) return 0;
    Bitacora("RevisarMachote: Fin");
    return 1;
}

std::int16_t CDocumentoAutomatizacion::ElaborarMachote(QString strRuta, QString strTitulo) {
    Bitacora("ElaborarMachote('%s','%s'): Inicio", qUtf8Printable(strRuta),
             qUtf8Printable(strTitulo));
    PrepararVista();
    Doc().SetPathName(strRuta, FALSE);
    Doc().m_strTitulo = strTitulo;
    Bitacora("ElaborarMachote: Fin");
    return 1;
}

std::int16_t CDocumentoAutomatizacion::ImprimirMachote(QString strRuta) {
    Bitacora("ImprimirMachote: Inicio");
    if (!Doc().OnOpenDocument(strRuta)) return 0;
    Doc().SetPathName(strRuta, FALSE);
    PrepararVista();
    Vista().OnCmdMsg(framework::ID_FILE_PRINT, framework::CN_COMMAND, nullptr);
    Bitacora("ImprimirMachote: Fin");
    return 0;
}

std::int16_t CDocumentoAutomatizacion::ImprimirDocumento(QString strRuta,
                                                         std::int32_t nPrimeraPagina) {
    Bitacora("ImprimirDocumento: Inicio");
    CQNEditorDoc& d = Doc();
    if (!d.OnOpenDocument(strRuta)) return 0;
    d.SetPathName(strRuta, FALSE);
    PrepararVista();
    PonerPrimeraPagina(nPrimeraPagina);
    Vista().OnCmdMsg(framework::ID_FILE_PRINT, framework::CN_COMMAND, nullptr);
    if (d.m_ptrNotif) d.NotificarEventoAlGuardar(strRuta);
    Bitacora("ImprimirDocumento: Fin");
    return 0;
}

void CDocumentoAutomatizacion::Imprimir() {
    Bitacora("Imprimir: Inicio");
    const ter::HWND te = Vista().GetTe();
    if (!ter::TerPrint(te, FALSE))
        BitacoraSiempre("CQNEditorDoc::Imprimir-> TerPrint() retornó FALSE");
    while (ter::TerPrintInProgress(te)) {
        auto* pApp = dynamic_cast<CQNEditorApp*>(framework::AfxGetApp());
        if (!pApp) break;
        pApp->EsperarProcesandoMensajes(kEsperaImpresion);
    }
    Bitacora("Imprimir: Final");
}

// ---- Saving.

void CDocumentoAutomatizacion::GuardarComo(QString strRuta) {
    Bitacora("GuardarComo: Inicio");
    Doc().OnSaveDocument(strRuta);  // the client is told nothing either way
    Doc().SetPathName(strRuta, FALSE);
    Bitacora("GuardarComo: Final");
}

void CDocumentoAutomatizacion::GuardarComoHtml(QString strRuta) {
    Bitacora("GuardarComoHTML: Inicio");
    const ter::HWND te = Vista().GetTe();
    ter::SetTerSaveFormat(te, ter::SAVE_HTML);
    long nLongitud = 0;
    const ter::HGLOBAL hBloque = ter::TerSaveToMemory(te, &nLongitud);
    ter::SetTerSaveFormat(te, ter::SAVE_DEFAULT);
    bool bOk = false;
    if (hBloque) {
        QSaveFile archivo(strRuta);
        bOk = archivo.open(QIODevice::WriteOnly) &&
              archivo.write(static_cast<const char*>(ter::GlobalLock(hBloque)), nLongitud) ==
                  nLongitud &&
              archivo.commit();
        ter::GlobalUnlock(hBloque);
        ter::GlobalFree(hBloque);
    }
    if (!bOk)
        BitacoraSiempre("GuardarComoHtml: No pudo guardar archivo: %s", qUtf8Printable(strRuta));
    Bitacora("GuardarComoHTML: Final");
}

void CDocumentoAutomatizacion::GuardarComoPDF(QString strRuta) {
    Bitacora("GuardarComoPDF: Inicio");
    const ter::HWND te = Vista().GetTe();
    const ter::HPDF pdf = ter::TerPdfBegin(strRuta, Doc().m_strTitulo, Doc().m_strAutor, QString(),
                                           QString(), QString(), QString(), QString(), 0);
    if (!pdf) {
        BitacoraSiempre("No se pudo generar PDF. Archivo: %s", qUtf8Printable(strRuta));
    } else {
        ter::TerPdfRender(te, pdf, -1);
        ter::TerPdfEnd(pdf);
    }
    Bitacora("GuardarComoPDF: Final");
}

// ---- Showing, closing and the rest.

std::int16_t CDocumentoAutomatizacion::MostrarEditor() {
    Bitacora("MostrarEditor: Inicio");
    CQNEditorView* pVista = Doc().GetVista();
    if (!pVista) {
        Bitacora("MostrarEditor: No se pudo obtener vista");
        return 0;
    }
    pVista->ActivarVentana();
    Bitacora("MostrarEditor: Fin");
    return 1;
}

void CDocumentoAutomatizacion::NuevoDocument() {
    Bitacora("NuevoDocument: Inicio");
    PrepararVista();
    Bitacora("NuevoDocument: Fin");
}

void CDocumentoAutomatizacion::CerrarDocumento() {
    CQNEditorDoc& d = Doc();
    d.SetModifiedFlag(FALSE);
    if (CQNEditorView* pVista = d.GetVista()) {
        ter::SetTerModified(pVista->GetTe(), FALSE);
        // The document closes once this call has returned, as a posted Close does.
        QTimer::singleShot(0, pVista, [pVista] {
            pVista->OnCmdMsg(framework::ID_FILE_CLOSE, framework::CN_COMMAND, nullptr);
        });
    }
}

std::int16_t CDocumentoAutomatizacion::Reparar() {
    Bitacora("Reparar: Inicio");
    const std::int16_t nResultado = static_cast<std::int16_t>(RepararPlantilla(Vista(), FALSE));
    Bitacora("Reparar: Final");
    return nResultado;
}

std::int16_t CDocumentoAutomatizacion::InsertarFirmaDigital(std::int16_t) {
    return kFirmaNoDisponible;
}

std::int16_t CDocumentoAutomatizacion::RemoverFirmaDigital(std::int16_t) {
    return kFirmaNoDisponible;
}
