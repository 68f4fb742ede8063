// The buttons of the window: each one's calls to the editor, in order.

#include "cNotificacion.h"
#include "comtest/Principal.h"
#include "miembros.h"

#include "com/creation.h"
#include "forms/controls.h"
#include "forms/runtime.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

using oleaut::AutomationError;
using oleaut::DISPATCH_METHOD;
using oleaut::DISPATCH_PROPERTYGET;
using oleaut::DISPATCH_PROPERTYPUT;
using oleaut::Variant;

namespace {

// A folio that is no number (or too large for the member) stops the button's calls.
struct CFolioInvalido {};

constexpr std::int16_t kVerdadero = -1;
// How long an editor that is leaving may take to leave the bus.
constexpr int kEsperaSalidaMs = 10000;
constexpr std::int16_t kFalso = 0;

Variant Corto(int n) {
    return Variant(static_cast<std::int16_t>(n));
}

// A failure of the bus itself: the editor's process is gone and its object with it.
bool EditorPerdido(HRESULT nCodigo) {
    return nCodigo == oleaut::RPC_E_DISCONNECTED || nCodigo == oleaut::CO_E_SERVER_EXEC_FAILURE;
}

}  // namespace

QString RutaRTF(const QString& strDocumento) {
    const qsizetype punto = strDocumento.indexOf(QLatin1Char('.'));
    return (punto < 0 ? QString() : strDocumento.left(punto + 1)) + QStringLiteral("rtf");
}

void Principal::Ejecutar(void (Principal::*accion)()) {
    try {
        (this->*accion)();
    } catch (const CFolioInvalido&) {
        forms::MsgBox(QStringLiteral("El folio inicial debe ser un número entero."),
                      forms::vbExclamation);
    } catch (const AutomationError& e) {
        if (EditorPerdido(e.code())) m_objEditor.reset();
        const QString strCausa =
            e.description().isEmpty() ? oleaut::systemMessage(e.code()) : e.description();
        forms::MsgBox(QStringLiteral("No se pudo completar la llamada al QNEditor.\r%1\r(0x%2)")
                          .arg(strCausa)
                          .arg(static_cast<std::uint32_t>(e.code()), 8, 16, QLatin1Char('0')),
                      forms::vbCritical);
    }
}

Variant Principal::Llamar(oleaut::DISPID id, const std::vector<Variant>& args) {
    return m_objEditor->Invoke(id, DISPATCH_METHOD, args);
}

Variant Principal::Leer(oleaut::DISPID id) {
    return m_objEditor->Invoke(id, DISPATCH_PROPERTYGET, {});
}

void Principal::Poner(oleaut::DISPID id, const Variant& valor) {
    m_objEditor->Invoke(id, DISPATCH_PROPERTYPUT, {valor});
}

std::int16_t Principal::Casilla(const QCheckBox* casilla) const {
    return casilla->isChecked() ? 1 : 0;
}

std::int32_t Principal::FolioInicial() const {
    bool ok = false;
    const int n = txtFolioInicial->Text().trimmed().toInt(&ok);
    if (!ok) throw CFolioInvalido{};
    return n;
}

bool Principal::HayDocumento(const QString& strMensaje) {
    if (m_objEditor) return true;
    forms::MsgBox(strMensaje, forms::vbInformation);
    return false;
}

bool Principal::HayDocumento() {
    return HayDocumento(QStringLiteral("Primero debe crear un documento"));
}

bool Principal::HayDocumentoParaGuardar() {
    return HayDocumento(QStringLiteral("Primero debe crear o abrir un documento"));
}

oleaut::DispatchPtr Principal::Notificacion() {
    return std::make_shared<cNotificacion>(*this, m_nObjeto);
}

// A creation that reaches an editor as it goes away (killed, or ending in the middle of the call)
// waits until its name has left the bus and asks again, so that the bus starts a new one.
static oleaut::DispatchPtr CrearObjeto() {
    try {
        return com::CoCreateInstance(automation::CLSID_Documento);
    } catch (const AutomationError& e) {
        if (e.code() != oleaut::RPC_E_DISCONNECTED) throw;
    }
    const QString strNombre = QString::fromLatin1(automation::kProgIdDocumento);
    QDeadlineTimer plazo(kEsperaSalidaMs);
    while (QDBusConnection::sessionBus().interface()->isServiceRegistered(strNombre) &&
           !plazo.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return com::CoCreateInstance(automation::CLSID_Documento);
}

void Principal::NuevoObjeto(bool bConectar) {
    m_objEditor.reset();
    m_objEditor = CrearObjeto();
    ++m_nObjeto;
    if (!bConectar) return;
    Poner(Id("Conexion"), txtConexion->Text());
    Llamar(Id("ActivarNotificacion"), {Notificacion()});
}

void Principal::cmdCrearDoc_Click() {
    NuevoObjeto(false);
    Llamar(Id("NuevoDocument"));
    Llamar(Id("InsertarTexto"), {"Texto de prueba\r\n"});
    struct Paso {
        const char* pszFont;  // null: the typeface stays
        int nTam;
        oleaut::DISPID idEstilo;
        std::int16_t nValor;
        const char* pszTexto;
    };
    // clang-format off
    const Paso pasos[] = {
        {nullptr,     10, Id("Negrita"),   kVerdadero, "Texto de prueba del QNEditor"},
        {nullptr,     12, Id("Italico"),   kVerdadero, "Texto de prueba del QNEditor 2.0"},
        {nullptr,     14, Id("Subrayado"), kVerdadero, "Texto de prueba del QNEditor 2.0 con nueva librería"},
        {"Wingdings", 16, Id("Negrita"),   kFalso,     "Texto base de prueba"},
        {nullptr,     18, Id("Italico"),   kFalso,     "Texto de prueba"},
        {nullptr,     20, Id("Subrayado"), kFalso,     "Prueba"},
    };
    // clang-format on
    for (const Paso& p : pasos) {
        if (p.pszFont) Poner(Id("Font"), p.pszFont);
        Poner(Id("TamFont"), Corto(p.nTam));
        Poner(p.idEstilo, Corto(p.nValor));
        Llamar(Id("InsertarTexto"), {p.pszTexto});
    }
    Llamar(Id("ActivarNotificacion"), {Notificacion()});
    Llamar(Id("IrAInicioDoc"));
}

void Principal::cmdMostrarDoc_Click() {
    if (HayDocumento()) Llamar(Id("MostrarEditor"));
}

void Principal::cmdCerrarDoc_Click() {
    // The object stays held: the editor's close notification releases it.
    if (HayDocumento()) Llamar(Id("CerrarDocumento"));
}

void Principal::cmdImprimir_Click() {
    if (HayDocumento()) Llamar(Id("Imprimir"));
}

void Principal::cmdInicioLin_Click() {
    if (HayDocumento()) Llamar(Id("IrAInicioLin"));
}

void Principal::cmdIrAFinLin_Click() {
    if (HayDocumento()) Llamar(Id("IrAFinLin"));
}

void Principal::cmdIrAInicioDoc_Click() {
    if (HayDocumento()) Llamar(Id("IrAInicioDoc"));
}

void Principal::cmdIrAFinDoc_Click() {
    if (HayDocumento()) Llamar(Id("IrAFinDoc"));
}

void Principal::cmdInsertarBitmap_Click() {
    if (HayDocumento()) Llamar(Id("InsertarImagen"), {txtBmp->Text()});
}

void Principal::cmdInsertarTabla_Click() {
    if (!HayDocumento()) return;
    Poner(Id("Font"), "Arial");
    Llamar(Id("InsertarTabla"), {Corto(3), Corto(2)});
    for (const auto& [f, c] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        Llamar(Id("IrACelda"), {Corto(f), Corto(c)});
        Llamar(Id("InsertarTexto"), {QStringLiteral("Celda %1,%2").arg(f).arg(c)});
    }
    Llamar(Id("IrACelda"), {Corto(2), Corto(0)});
    Llamar(Id("InsertarImagen"), {txtBmp->Text()});
}

void Principal::cbAlineamiento_Click() {
    if (HayDocumento()) Poner(Id("Alineamiento"), Corto(cbAlineamiento->ListIndex()));
}

void Principal::cmdObtenerAlin_Click() {
    if (!HayDocumento()) return;
    const int n = oleaut::toI4(Leer(Id("Alineamiento")));
    const char* const textos[] = {"Izquierda", "Derecha", "Centrado", "Justificado"};
    if (n >= 0 && n < 4) forms::MsgBox(QString::fromUtf8(textos[n]), forms::vbOKOnly);
}

void Principal::cbInterlineado_Click() {
    if (!HayDocumento()) return;
    const int valores[] = {0, 390, 481};
    const int i = cbInterlineado->ListIndex();
    if (i >= 0 && i < 3) Poner(Id("Interlineado"), Corto(valores[i]));
}

void Principal::cmdObtenerInterlin_Click() {
    if (!HayDocumento()) return;
    forms::MsgBox(QStringLiteral("Interlineado: ") + oleaut::toBstr(Leer(Id("Interlineado"))),
                  forms::vbOKOnly);
}

void Principal::cmdGuardarComo_Click() {
    if (HayDocumentoParaGuardar())
        Llamar(Id("GuardarComo"), {QDir::temp().filePath(QStringLiteral("prueba.dqn"))});
}

void Principal::cmdGuardarComoRTF_Click() {
    if (HayDocumentoParaGuardar())
        Llamar(Id("GuardarComoRTF"), {QDir::temp().filePath(QStringLiteral("prueba.rtf"))});
}

void Principal::cmdGuardarComoHTML_Click() {
    if (HayDocumentoParaGuardar())
        Llamar(Id("GuardarComoHtml"), {QDir::temp().filePath(QStringLiteral("prueba.htm"))});
}

void Principal::cmdRevisarDocumento_Click() {
    const std::int32_t nFolio = FolioInicial();
    NuevoObjeto(true);
    Llamar(Id("RevisarDocumento"),
           {txtDocumento->Text(), "Prueba No 5", Corto(Casilla(chkSoloLectura)), Variant(nFolio)});
    Llamar(Id("MostrarEditor"));
}

void Principal::cmdImprimirDocumento_Click() {
    const std::int32_t nFolio = FolioInicial();
    NuevoObjeto(true);
    Llamar(Id("ImprimirDocumento"), {txtDocumento->Text(), Variant(nFolio)});
    m_objEditor.reset();
}

void Principal::cmdRevisarMachote_Click() {
    NuevoObjeto(true);
    Llamar(Id("RevisarMachote"),
           {txtMachote->Text(), "Prueba Numero 2", Corto(Casilla(chkSoloLectura))});
    Llamar(Id("MostrarEditor"));
}

void Principal::cmdElaborarMachote_Click() {
    NuevoObjeto(true);
    Llamar(Id("ElaborarMachote"), {txtMachote->Text(), "Prueba Numero 1"});
    Llamar(Id("MostrarEditor"));
}

void Principal::cmdImprimirMachote_Click() {
    NuevoObjeto(true);
    Llamar(Id("ImprimirMachote"), {txtMachote->Text()});
    m_objEditor.reset();
}

void Principal::cmdElaborarDocumento_Click() {
    ElaborarDocumento(txtDocumento->Text());
}

void Principal::cmdElaborarARTF_Click() {
    ElaborarDocumento(RutaRTF(txtDocumento->Text()));
}

void Principal::ElaborarDocumento(const QString& strDocumento) {
    const std::int32_t nFolio = FolioInicial();
    if (nFolio < INT16_MIN || nFolio > INT16_MAX) throw CFolioInvalido{};
    NuevoObjeto(true);
    Llamar(Id("PonerValorVariable"), {txtVariable->Text(), txtValor->Text()});
    Llamar(Id("ElaborarDocumento"),
           {txtMachote->Text(), strDocumento, "Prueba No. 3",
            Corto(chkSoloLectura->isChecked() ? kFalso : kVerdadero), Corto(nFolio)});
    EsperarCierre();
    lbNotif->AddItem(QStringLiteral("¡Terminó de resolver machote!"));
}

void Principal::EsperarCierre() {
    m_bEditorTerminado = !QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QString::fromLatin1(automation::kProgIdDocumento));
    while (m_objEditor && !m_bEditorTerminado && !m_bCerrando)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (m_objEditor && m_bEditorTerminado)
        throw AutomationError(oleaut::RPC_E_DISCONNECTED, QStringLiteral("QNComTest"),
                              QStringLiteral("El QNEditor terminó antes de cerrar el documento."));
}

void Principal::cmdEncabezado_Click() {
    NuevoObjeto(true);
    Encabezado();
    m_objEditor.reset();
}

void Principal::cmdInsertarFirma_Click() {
    if (HayDocumento()) Llamar(Id("InsertarFirmaDigital"), {Corto(Casilla(chkMostrarDlg))});
}

void Principal::cmdRemover_Click() {
    if (HayDocumento()) Llamar(Id("RemoverFirmaDigital"), {Corto(Casilla(chkMostrarDlg))});
}

void Principal::cmdBuscar_Click() {
    if (!HayDocumento()) return;
    const Variant r = Llamar(
        Id("Buscar"), {txtTexto->Text(), Corto(Casilla(chkHacieDelante)),
                       Corto(Casilla(chkSensibleMayusculas)), Corto(Casilla(chkPalabraCompleta))});
    if (oleaut::toI4(r) != 0) forms::MsgBox(QStringLiteral("Texto no encontrado"), forms::vbOKOnly);
}
