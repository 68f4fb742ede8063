#include "comtest/Principal.h"

#include "miembros.h"

#include "automation/editor.h"
#include "forms/controls.h"
#include "forms/runtime.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kVersionMayor = 1;
constexpr int kVersionMenor = 0;
constexpr int kVersionRevision = 0;

// The sample files of the window live in the temporary folder.
QString Temporal(const char* pszArchivo) {
    return QDir::temp().filePath(QString::fromLatin1(pszArchivo));
}

QLabel* Etiqueta(const QString& texto, QWidget* parent) {
    return new QLabel(texto, parent);
}

}  // namespace

void IniciarAplicacion() {
    forms::App::SetTitle(QStringLiteral("QNComTest"));
    forms::App::Major = kVersionMayor;
    forms::App::Minor = kVersionMenor;
    forms::App::Revision = kVersionRevision;
}

Principal::Principal(QWidget* parent)
    : QWidget(parent),
      m_pVigilante(new QDBusServiceWatcher(QString::fromLatin1(automation::kProgIdDocumento),
                                           QDBusConnection::sessionBus(),
                                           QDBusServiceWatcher::WatchForUnregistration, this)) {
    setWindowTitle(QStringLiteral("QNComTest - Prueba COM del QNEditor"));
    // An editor that ends while a wait for its close notification is pending never sends it.
    connect(m_pVigilante, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { m_bEditorTerminado = true; });
    CrearControles();
    Form_Load();
}

Principal::~Principal() = default;

void Principal::Form_Load() {
    lblVersion->setText(QStringLiteral("Versión: %1.%2.%3")
                            .arg(forms::App::Major)
                            .arg(forms::App::Minor)
                            .arg(forms::App::Revision));
    for (const char* p : {"Izquierda", "Derecha", "Centrado", "Justificado"})
        cbAlineamiento->AddItem(QString::fromUtf8(p));
    for (const char* p : {"Simple", "1.5", "doble"}) cbInterlineado->AddItem(QString::fromUtf8(p));
    txtConexion->SetText(QStringLiteral("ODBC;DSN=QNVars;"));
}

void Principal::CrearControles() {
    auto* creacion = new QGroupBox(QStringLiteral("Creación de Documento por COM"), this);
    txtConexion = new forms::TextBox(creacion);
    txtMachote = new forms::TextBox(creacion);
    txtMachote->SetText(Temporal("Machote.dqn"));
    txtDocumento = new forms::TextBox(creacion);
    txtDocumento->SetText(Temporal("Documento.dqn"));
    txtVariable = new forms::TextBox(creacion);
    txtVariable->SetText(QStringLiteral("Carpeta"));
    txtValor = new forms::TextBox(creacion);
    txtValor->SetText(QStringLiteral("Expediente 632-2026"));
    txtFolioInicial = new forms::TextBox(creacion);
    txtFolioInicial->SetText(QStringLiteral("55"));
    chkSoloLectura = new QCheckBox(QStringLiteral("Sólo Lectura"), creacion);
    txtBmp = new forms::TextBox(creacion);
    txtBmp->SetText(Temporal("firma.bmp"));
    cmdCrearDoc = new QPushButton(QStringLiteral("Crear Documento"), creacion);
    cmdElaborarDocumento =
        new QPushButton(QStringLiteral("Elaborar Documento a partir de Machote"), creacion);
    cmdElaborarARTF = new QPushButton(QStringLiteral("Elaborar a RTF"), creacion);
    cmdEncabezado = new QPushButton(QStringLiteral("Encabezado"), creacion);
    auto* g = new QGridLayout(creacion);
    g->addWidget(Etiqueta(QStringLiteral("Conexión:"), creacion), 0, 0);
    g->addWidget(txtConexion, 0, 1, 1, 3);
    g->addWidget(txtMachote, 1, 0, 1, 2);
    g->addWidget(txtDocumento, 1, 2, 1, 2);
    g->addWidget(Etiqueta(QStringLiteral("Variable:"), creacion), 2, 0);
    g->addWidget(txtVariable, 2, 1);
    g->addWidget(Etiqueta(QStringLiteral("Valor"), creacion), 2, 2);
    g->addWidget(txtValor, 2, 3);
    g->addWidget(Etiqueta(QStringLiteral("Folio Inicial:"), creacion), 3, 0);
    g->addWidget(txtFolioInicial, 3, 1);
    g->addWidget(chkSoloLectura, 3, 2, 1, 2);
    g->addWidget(Etiqueta(QStringLiteral("Imagen:"), creacion), 4, 0);
    g->addWidget(txtBmp, 4, 1);
    g->addWidget(Etiqueta(QStringLiteral("(JPG, BMP, GIF, TIF, WMF, EMF, PNG)"), creacion), 4, 2, 1,
                 2);
    g->addWidget(cmdCrearDoc, 5, 0, 1, 2);
    g->addWidget(cmdElaborarDocumento, 5, 2, 1, 2);
    g->addWidget(cmdEncabezado, 6, 0, 1, 2);
    g->addWidget(cmdElaborarARTF, 6, 2, 1, 2);

    auto* documento = new QGroupBox(QStringLiteral("Documento"), this);
    const auto boton = [documento](const char* texto) {
        return new QPushButton(QString::fromUtf8(texto), documento);
    };
    cmdMostrarDoc = boton("Mostrar");
    cmdCerrarDoc = boton("Cerrar");
    cmdImprimir = boton("Imprimir");
    cmdInicioLin = boton("IrAInicioLin");
    cmdIrAFinLin = boton("IrAFinLin");
    cmdIrAInicioDoc = boton("IrAInicioDoc");
    cmdIrAFinDoc = boton("IrAFinDoc");
    cmdInsertarBitmap = boton("InsertarImagen");
    cmdInsertarTabla = boton("InsertarTabla");
    cbAlineamiento = new forms::ComboBox(forms::ComboBox::DropDownList, documento);
    cmdObtenerAlin = boton("Obtener Alineamiento");
    cbInterlineado = new forms::ComboBox(forms::ComboBox::DropDownList, documento);
    cmdObtenerInterlin = boton("Obtener Interlineado");
    cmdGuardarComo = boton("GuardarComo documento abierto");
    cmdGuardarComoRTF = boton("GuardarComoRTF documento abierto");
    cmdGuardarComoHTML = boton("Guardar Como HTML documento abierto");
    cmdRevisarDocumento = boton("Abrir y Revisar Documento");
    cmdImprimirDocumento = boton("Abrir, Imprimir y cerrar Documento");
    txtTexto = new forms::TextBox(documento);
    txtTexto->SetText(QStringLiteral("prueba"));
    chkHacieDelante = new QCheckBox(QStringLiteral("Hacia delante"), documento);
    chkSensibleMayusculas = new QCheckBox(QStringLiteral("Sencible Mayúsculas"), documento);
    chkPalabraCompleta = new QCheckBox(QStringLiteral("Palabra Completa"), documento);
    cmdBuscar = boton("Buscar");
    chkMostrarDlg = new QCheckBox(QStringLiteral("Mostrar Diálogo"), documento);
    cmdInsertarFirma = boton("Insertar");
    cmdRemover = boton("Remover");
    auto* d = new QGridLayout(documento);
    QPushButton* const columnas[][4] = {
        {cmdMostrarDoc, cmdCerrarDoc, cmdImprimir, cmdInsertarBitmap},
        {cmdInicioLin, cmdIrAFinLin, cmdIrAInicioDoc, cmdIrAFinDoc},
    };
    for (int c = 0; c < 2; ++c)
        for (int f = 0; f < 4; ++f) d->addWidget(columnas[c][f], f, c);
    d->addWidget(cmdInsertarTabla, 4, 0);
    d->addWidget(Etiqueta(QStringLiteral("Alineamiento"), documento), 0, 2);
    d->addWidget(cbAlineamiento, 0, 3);
    d->addWidget(cmdObtenerAlin, 1, 3);
    d->addWidget(Etiqueta(QStringLiteral("Interlineado"), documento), 2, 2);
    d->addWidget(cbInterlineado, 2, 3);
    d->addWidget(cmdObtenerInterlin, 3, 3);
    const std::pair<QPushButton*, const char*> guardados[] = {
        {cmdGuardarComo, "prueba.dqn"},
        {cmdGuardarComoRTF, "prueba.rtf"},
        {cmdGuardarComoHTML, "prueba.htm"},
    };
    int fila = 5;
    for (const auto& [b, archivo] : guardados) {
        d->addWidget(b, fila, 0, 1, 2);
        d->addWidget(Etiqueta(Temporal(archivo), documento), fila++, 2, 1, 2);
    }
    d->addWidget(cmdRevisarDocumento, fila, 0, 1, 2);
    d->addWidget(cmdImprimirDocumento, fila++, 2, 1, 2);
    d->addWidget(Etiqueta(QStringLiteral("Buscar:"), documento), fila, 0);
    d->addWidget(txtTexto, fila, 1);
    d->addWidget(cmdBuscar, fila++, 2);
    auto* opciones = new QHBoxLayout;
    for (QCheckBox* c : {chkHacieDelante, chkSensibleMayusculas, chkPalabraCompleta})
        opciones->addWidget(c);
    d->addLayout(opciones, fila++, 0, 1, 4);
    d->addWidget(Etiqueta(QStringLiteral("Firma digital:"), documento), fila, 0);
    d->addWidget(chkMostrarDlg, fila, 1);
    d->addWidget(cmdInsertarFirma, fila, 2);
    d->addWidget(cmdRemover, fila, 3);

    auto* machote = new QGroupBox(QStringLiteral("Machote"), this);
    cmdRevisarMachote = new QPushButton(QStringLiteral("Revisar Machote"), machote);
    cmdElaborarMachote = new QPushButton(QStringLiteral("Elaborar Machote"), machote);
    cmdImprimirMachote = new QPushButton(QStringLiteral("Imprimir Machote"), machote);
    auto* m = new QHBoxLayout(machote);
    for (QPushButton* b : {cmdRevisarMachote, cmdElaborarMachote, cmdImprimirMachote})
        m->addWidget(b);

    auto* notificaciones = new QGroupBox(QStringLiteral("Notificaciones"), this);
    lbNotif = new forms::ListBox(notificaciones);
    (new QVBoxLayout(notificaciones))->addWidget(lbNotif);
    lblVersion = new QLabel(this);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(creacion);
    izquierda->addWidget(machote);
    izquierda->addWidget(notificaciones, 1);
    auto* columnasVentana = new QHBoxLayout;
    columnasVentana->addLayout(izquierda, 1);
    columnasVentana->addWidget(documento, 1, Qt::AlignTop);
    auto* ventana = new QVBoxLayout(this);
    ventana->addLayout(columnasVentana, 1);
    ventana->addWidget(lblVersion);

    const std::pair<QPushButton*, void (Principal::*)()> acciones[] = {
        {cmdCrearDoc, &Principal::cmdCrearDoc_Click},
        {cmdMostrarDoc, &Principal::cmdMostrarDoc_Click},
        {cmdCerrarDoc, &Principal::cmdCerrarDoc_Click},
        {cmdImprimir, &Principal::cmdImprimir_Click},
        {cmdInicioLin, &Principal::cmdInicioLin_Click},
        {cmdIrAFinLin, &Principal::cmdIrAFinLin_Click},
        {cmdIrAInicioDoc, &Principal::cmdIrAInicioDoc_Click},
        {cmdIrAFinDoc, &Principal::cmdIrAFinDoc_Click},
        {cmdInsertarBitmap, &Principal::cmdInsertarBitmap_Click},
        {cmdInsertarTabla, &Principal::cmdInsertarTabla_Click},
        {cmdObtenerAlin, &Principal::cmdObtenerAlin_Click},
        {cmdObtenerInterlin, &Principal::cmdObtenerInterlin_Click},
        {cmdGuardarComo, &Principal::cmdGuardarComo_Click},
        {cmdGuardarComoRTF, &Principal::cmdGuardarComoRTF_Click},
        {cmdGuardarComoHTML, &Principal::cmdGuardarComoHTML_Click},
        {cmdRevisarDocumento, &Principal::cmdRevisarDocumento_Click},
        {cmdImprimirDocumento, &Principal::cmdImprimirDocumento_Click},
        {cmdRevisarMachote, &Principal::cmdRevisarMachote_Click},
        {cmdElaborarMachote, &Principal::cmdElaborarMachote_Click},
        {cmdImprimirMachote, &Principal::cmdImprimirMachote_Click},
        {cmdElaborarDocumento, &Principal::cmdElaborarDocumento_Click},
        {cmdElaborarARTF, &Principal::cmdElaborarARTF_Click},
        {cmdEncabezado, &Principal::cmdEncabezado_Click},
        {cmdInsertarFirma, &Principal::cmdInsertarFirma_Click},
        {cmdRemover, &Principal::cmdRemover_Click},
        {cmdBuscar, &Principal::cmdBuscar_Click},
    };
    for (const auto& [b, accion] : acciones) Conectar(b, accion);
    connect(cbAlineamiento, &forms::ComboBox::Click, this,
            [this] { Ejecutar(&Principal::cbAlineamiento_Click); });
    connect(cbInterlineado, &forms::ComboBox::Click, this,
            [this] { Ejecutar(&Principal::cbInterlineado_Click); });
}

void Principal::Conectar(QPushButton* boton, void (Principal::*accion)()) {
    connect(boton, &QPushButton::clicked, this, [this, accion] { Ejecutar(accion); });
}

void Principal::AlGuardarDocumento(const QString& strArchivo, std::int16_t nPaginas) {
    lbNotif->AddItem(QStringLiteral("Guardó: ") + strArchivo + QStringLiteral(" con ") +
                     QString::number(nPaginas) + QStringLiteral(" páginas."));
}

void Principal::AlCerrarDocumento(int nObjeto) {
    lbNotif->AddItem(QStringLiteral("Usuario cerró el documento"));
    if (!m_objEditor || nObjeto != m_nObjeto) return;
    oleaut::DispatchPtr objeto = std::move(m_objEditor);
    try {
        objeto->Invoke(Id("ActivarNotificacion"), oleaut::DISPATCH_METHOD,
                       {oleaut::Variant(oleaut::DispatchPtr())});
    } catch (const oleaut::AutomationError&) {
        // The document is closing: the editor may already refuse calls, and the object goes
        // all the same.
    }
}

void Principal::closeEvent(QCloseEvent* event) {
    // A pending wait ends with the window.
    m_bCerrando = true;
    QWidget::closeEvent(event);
}
