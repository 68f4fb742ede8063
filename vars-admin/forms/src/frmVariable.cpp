// The variable editor's controls and how the "Datos" tab is laid out for each kind.

#include "vars/frmVariable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kLargoNombre = 30;
constexpr int kLargoDato1 = 8000;
constexpr int kLargoObservacion = 200;

// What the tab shows for each kind, in the order of the option buttons.
struct DisposicionTipo {
    const char* pszTipo;
    const char* pszDato1;
    const char* pszDato2;     // null: the second text is hidden
    const char* pszMultiple;  // null: the flag keeps its usual caption
    bool bMultiple;           // the flag can be set
};
constexpr DisposicionTipo kTipos[] = {
    {"Consulta SQL", "Estatuto SQL para Extraer datos:", nullptr, nullptr, true},
    {"Dato solicitado al usuario", "Texto a mostrar al usuario para solicitar información:",
     "Máscara de entrada:", "Múltiples Líneas", true},
    {"Dato enviado por aplicación", "Dato de la Aplicación", nullptr, nullptr, false},
    {"Lista de valores", "Lista de Valores (Ctrl+Enter para agregar línea)", "Título:", nullptr,
     false},
    {"Variable del Sistema", "Escoja el valor del sistema", nullptr, nullptr, false},
    {"Funciones Programadas", "Codigo de la Funcion", nullptr, nullptr, false},
};
constexpr int kTipoAplicacion = 3;
constexpr int kTipoSistema = 5;
constexpr int kTipoFuncion = 6;

const QString kAyudaFuncion =
    QStringLiteral("Ctrl+Enter Cambio de linea\r\nCtrl+Tab   Poner Tabulador");
const QString kEsqueletoFuncion = QStringLiteral(
    "Function Principal ()\r\n   'CODIGO: Coloque su codigo aqui\r\n\r\nEnd Function");

QString Texto(const char* psz) {
    return QString::fromUtf8(psz);
}

}  // namespace

frmVariable::frmVariable(QWidget* owner)
    : forms::Form(owner),
      txtNombre(new forms::TextBox(this)),
      tabDatos(new QTabWidget(this)),
      cmdAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), this)) {
    setWindowTitle(QStringLiteral("Datos de Variable"));
    txtNombre->SetMaxLength(kLargoNombre);
    tabDatos->addTab(CrearPaginaDatos(), QStringLiteral("Datos"));
    tabDatos->addTab(CrearPaginaGrupos(), QStringLiteral("Grupos"));
    SetDefaultButton(cmdAceptar);
    SetCancelButton(cmdCancelar);

    auto* nombre = new QHBoxLayout;
    nombre->addWidget(new QLabel(QStringLiteral("Nombre:"), this));
    nombre->addWidget(txtNombre, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nombre);
    layout->addWidget(tabDatos, 1);
    layout->addLayout(botones);
    resize(720, 500);

    connect(optTipo, &forms::OptionButtons::Click, this, &frmVariable::optTipo_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmVariable::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmVariable::cmdCancelar_Click);
    connect(cmdInsertar, &QPushButton::clicked, this, &frmVariable::cmdInsertar_Click);
    connect(cmdEjecucion, &QPushButton::clicked, this, &frmVariable::cmdEjecucion_Click);
    connect(cmdAgregar, &QPushButton::clicked, this, [this] {
        if (lbGruposDisp->ListIndex() >= 0)
            AgregarGrupo(lbGruposDisp->ItemData(lbGruposDisp->ListIndex()));
    });
    connect(cmdQuitar, &QPushButton::clicked, this, [this] {
        if (lbGruposSel->ListIndex() >= 0)
            QuitarGrupo(lbGruposSel->ItemData(lbGruposSel->ListIndex()));
    });
    connect(lbGruposDisp, &forms::ListBox::DblClick, cmdAgregar, &QPushButton::click);
    connect(lbGruposSel, &forms::ListBox::DblClick, cmdQuitar, &QPushButton::click);
}

QWidget* frmVariable::CrearPaginaDatos() {
    auto* pagina = new QWidget(this);
    QStringList tipos;
    for (const DisposicionTipo& t : kTipos) tipos << Texto(t.pszTipo);
    optTipo = new forms::OptionButtons(tipos, pagina);
    auto* marco = new QGroupBox(QStringLiteral("Tipo de Variable"), pagina);
    (new QVBoxLayout(marco))->addWidget(optTipo);

    lblDato1 = new QLabel(pagina);
    txtDato1 = new forms::MultiLineTextBox(pagina);
    txtDato1->SetMaxLength(kLargoDato1);
    txtDato1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDato1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lbValoresDelSistema = new forms::ListBox(pagina);
    lblDato2 = new QLabel(pagina);
    txtDato2 = new forms::TextBox(pagina);
    chkMultiple = new QCheckBox(pagina);
    cbRadidar = new forms::ComboBox(forms::ComboBox::DropDownCombo, pagina);
    txtObservacion = new forms::MultiLineTextBox(pagina);
    txtObservacion->SetMaxLength(kLargoObservacion);
    txtObservacion->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    cmdInsertar = new QPushButton(QStringLiteral("Insertar Variable..."), pagina);
    cmdInsertar->setToolTip(QStringLiteral("Inserta Variable de reemplazo"));
    cmdEjecucion = new QPushButton(QStringLiteral("Prueba"), pagina);
    for (QPushButton* b : {cmdInsertar, cmdEjecucion}) b->setAutoDefault(false);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(marco);
    izquierda->addWidget(chkMultiple);
    izquierda->addWidget(new QLabel(QStringLiteral("Radidar:"), pagina));
    izquierda->addWidget(cbRadidar);
    izquierda->addWidget(new QLabel(QStringLiteral("Comentario:"), pagina));
    izquierda->addWidget(txtObservacion, 1);
    auto* acciones = new QHBoxLayout;
    acciones->addWidget(cmdInsertar);
    acciones->addWidget(cmdEjecucion);
    acciones->addStretch();
    auto* derecha = new QGridLayout;
    derecha->addWidget(lblDato1, 0, 0);
    derecha->addWidget(txtDato1, 1, 0);
    derecha->addWidget(lbValoresDelSistema, 1, 0);  // in the same place: one of the two shows
    derecha->setRowStretch(1, 1);
    derecha->addWidget(lblDato2, 2, 0);
    derecha->addWidget(txtDato2, 3, 0);
    derecha->addLayout(acciones, 4, 0);
    auto* layout = new QHBoxLayout(pagina);
    layout->addLayout(izquierda, 2);
    layout->addLayout(derecha, 3);
    return pagina;
}

QWidget* frmVariable::CrearPaginaGrupos() {
    auto* pagina = new QWidget(this);
    lbGruposSel = new forms::ListBox(pagina);
    lbGruposDisp = new forms::ListBox(pagina);
    lbGruposSel->SetSorted(true);
    lbGruposDisp->SetSorted(true);
    cmdAgregar = new QPushButton(QStringLiteral("<- Agregar"), pagina);
    cmdQuitar = new QPushButton(QStringLiteral("Quitar ->"), pagina);
    for (QPushButton* b : {cmdAgregar, cmdQuitar}) b->setAutoDefault(false);
    auto* botones = new QVBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAgregar);
    botones->addWidget(cmdQuitar);
    botones->addStretch();
    auto* grid = new QGridLayout(pagina);
    grid->addWidget(new QLabel(QStringLiteral("Grupos Seleccionados:"), pagina), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Grupos Disponibles"), pagina), 0, 2);
    grid->addWidget(lbGruposSel, 1, 0);
    grid->addLayout(botones, 1, 1);
    grid->addWidget(lbGruposDisp, 1, 2);
    return pagina;
}

void frmVariable::optTipo_Click(int nIndice) {
    m_nTipo = static_cast<short>(nIndice + 1);
    const DisposicionTipo& t = kTipos[nIndice];
    txtDato1->setToolTip(QString());
    chkMultiple->setText(t.pszMultiple ? Texto(t.pszMultiple)
                                       : QStringLiteral("Resultados Múltiples"));
    chkMultiple->setEnabled(t.bMultiple);
    lblDato1->setText(Texto(t.pszDato1));
    lblDato2->setText(t.pszDato2 ? Texto(t.pszDato2) : QString());

    const bool bDato2 = t.pszDato2 != nullptr;
    cmdInsertar->setVisible(m_nTipo == 1 || m_nTipo == kTipoFuncion);
    cmdEjecucion->setVisible(m_nTipo == kTipoFuncion);
    lblDato1->setEnabled(m_nTipo != kTipoAplicacion);
    txtDato1->setEnabled(m_nTipo != kTipoAplicacion);
    txtDato1->setVisible(m_nTipo != kTipoSistema);
    lbValoresDelSistema->setVisible(m_nTipo == kTipoSistema);
    lblDato2->setVisible(bDato2);
    txtDato2->setVisible(bDato2);
    if (m_nTipo == kTipoFuncion) {
        txtDato1->setToolTip(kAyudaFuncion);
        if (txtDato1->Text().isEmpty()) txtDato1->SetText(kEsqueletoFuncion);
    }
}

void frmVariable::cmdCancelar_Click() {
    m_bCancelo = true;
    Hide();
}
