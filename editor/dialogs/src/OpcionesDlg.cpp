#include "dialogs/OpcionesDlg.h"

#include "ado/error.h"
#include "app/QNEditor.h"
#include "app/ajustes.h"
#include "app/carpetas.h"
#include "botones.h"
#include "controles_dialogo.h"
#include "dialogs/MensajeDlg.h"
#include "dialogs/SeleccionarCarpeta.h"
#include "document/conexiones.h"
#include "framework/interaction.h"
#include "framework/resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace framework;

std::function<void(bool)> COpcionesDlg::s_fnAplicarOrtografia;

namespace {

constexpr UINT kTituloConexion = 162;
constexpr UINT kMensajeConexion = 163;
const QString kConf = QStringLiteral("Configuración");

QString leer(const QString& seccion, const char* nombre) {
    return CAjustes::LeerTexto(seccion, QString::fromUtf8(nombre));
}
bool leerSiNo(const char* nombre) {
    return CAjustes::LeerSiNo(kConf, QString::fromUtf8(nombre));
}
void escribirSiNo(const char* nombre, BOOL valor) {
    CAjustes::EscribirSiNo(kConf, QString::fromUtf8(nombre), valor != FALSE);
}

QLineEdit* edicion(QWidget* padre, bool clave = false) {
    auto* e = new QLineEdit(padre);
    if (clave) e->setEchoMode(QLineEdit::Password);
    return e;
}

void ddxCheck(CDataExchange* pDX, QCheckBox* control, BOOL& valor) {
    if (pDX->m_bSaveAndValidate)
        valor = control->isChecked();
    else
        control->setChecked(valor);
}

}  // namespace

COpcionesDlg::COpcionesDlg(QWidget* parent) : CDialog(parent) {
    setWindowTitle(QStringLiteral("Opciones"));
    m_edMinutos = edicion(this);
    m_edMinutos->setMaximumWidth(50);
    m_edDirDocs = edicion(this);
    m_edDirPlantillas = edicion(this);
    m_edQNVarsCon = edicion(this);
    m_edQNVarsUsr = edicion(this);
    m_edQNVarsPwd = edicion(this, true);
    m_edDatosCon = edicion(this);
    m_edDatosUsr = edicion(this);
    m_edDatosPwd = edicion(this, true);
    m_chkCopiaSeguridad = new QCheckBox(QStringLiteral("&Crear siempre copia de seguridad"), this);
    m_chkAutoGuardar = new QCheckBox(QStringLiteral("Guardar copia de seguridad cada:"), this);
    m_chkGuardarEnRTF =
        new QCheckBox(QStringLiteral("Crear &nuevos documentos en formato RTF"), this);
    m_chkSinConexion = new QCheckBox(QStringLiteral("Trabajar &sin conexión"), this);
    m_chkRevisarOrtografia =
        new QCheckBox(QStringLiteral("&Revisar ortografía mientras escribe"), this);
    m_chkRecordarDirDocs = new QCheckBox(
        QStringLiteral("Al abrir cambiar al directorio del último documento guardado"), this);
    m_btnProbarQNVars = new QPushButton(QStringLiteral("Probar"), this);
    m_btnProbarDatos = new QPushButton(QStringLiteral("Probar"), this);

    auto carpeta = [this](const QString& titulo, QLineEdit* edit, bool documentos) {
        auto* grupo = new QGroupBox(titulo, this);
        auto* fila = new QHBoxLayout(grupo);
        auto* examinar = new QPushButton(QStringLiteral("Examinar..."), grupo);
        connect(examinar, &QPushButton::clicked, this,
                [this, documentos] { OnExaminar(documentos); });
        fila->addWidget(edit);
        fila->addWidget(examinar);
        return grupo;
    };
    auto conexion = [this](const QString& titulo, QLineEdit* con, QLineEdit* usr, QLineEdit* pwd,
                           QPushButton* probar, bool qnvars) {
        auto* grupo = new QGroupBox(titulo, this);
        auto* form = new QFormLayout(grupo);
        form->addRow(con);
        auto* fila = new QHBoxLayout;
        fila->addWidget(new QLabel(QStringLiteral("Usuario:"), grupo));
        fila->addWidget(usr);
        fila->addWidget(new QLabel(QStringLiteral("Clave:"), grupo));
        fila->addWidget(pwd);
        fila->addWidget(probar);
        form->addRow(fila);
        connect(probar, &QPushButton::clicked, this, [this, qnvars] { OnProbar(qnvars); });
        return grupo;
    };

    auto* copias = new QHBoxLayout;
    copias->addWidget(m_chkAutoGuardar);
    copias->addWidget(m_edMinutos);
    copias->addWidget(new QLabel(QStringLiteral("Minutos"), this));
    copias->addStretch();
    QDialogButtonBox* botones = BotonesDialogo(this);
    connect(m_chkSinConexion, &QCheckBox::clicked, this, [this] { AplicarSinConexion(); });
    connect(m_chkAutoGuardar, &QCheckBox::toggled, m_edMinutos, &QWidget::setEnabled);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(carpeta(QStringLiteral("Directorio de Documentos"), m_edDirDocs, true));
    columna->addWidget(
        carpeta(QStringLiteral("Directorio de Plantillas"), m_edDirPlantillas, false));
    columna->addWidget(m_chkRecordarDirDocs);
    columna->addWidget(m_chkCopiaSeguridad);
    columna->addLayout(copias);
    columna->addWidget(m_chkGuardarEnRTF);
    columna->addWidget(m_chkRevisarOrtografia);
    columna->addWidget(m_chkSinConexion);
    columna->addWidget(conexion(QStringLiteral("Conexión a base de datos QNVars"), m_edQNVarsCon,
                                m_edQNVarsUsr, m_edQNVarsPwd, m_btnProbarQNVars, true));
    columna->addWidget(conexion(QStringLiteral("Conexión a base de datos externa"), m_edDatosCon,
                                m_edDatosUsr, m_edDatosPwd, m_btnProbarDatos, false));
    columna->addWidget(botones);
    setMinimumWidth(560);
    // Tab goes down the dialog as it shows its boxes, the folders first.
    const auto examinar = [this](QLineEdit* carpeta) {
        return carpeta->parentWidget()->findChild<QPushButton*>();
    };
    OrdenTabulacion({m_edDirDocs, examinar(m_edDirDocs), m_edDirPlantillas,
                     examinar(m_edDirPlantillas), m_chkRecordarDirDocs, m_chkCopiaSeguridad,
                     m_chkAutoGuardar, m_edMinutos, m_chkGuardarEnRTF, m_chkRevisarOrtografia,
                     m_chkSinConexion, m_edQNVarsCon, m_edQNVarsUsr, m_edQNVarsPwd,
                     m_btnProbarQNVars, m_edDatosCon, m_edDatosUsr, m_edDatosPwd,
                     m_btnProbarDatos});
}

void COpcionesDlg::LeerAjustes() {
    m_nMinutos = CAjustes::LeerEntero(kConf, QStringLiteral("AutoGuardarMins"));
    m_strDirDocs = leer(kConf, "DirDocsOrig");
    if (m_strDirDocs.isEmpty()) m_strDirDocs = CCarpetas::DirDocs();
    m_bCopiaSeguridad = leerSiNo("CopiaSeguridad");
    m_bAutoGuardar = leerSiNo("AutoGuardar");
    m_strDirPlantillas = leer(kConf, "DirPlantillas");
    m_strQNVarsCon = leer(kSeccionConexion, "QNVarsCon");
    m_strQNVarsUsr = leer(kSeccionConexion, "QNVarsUsr");
    m_strQNVarsPwd = LeerClaveConexion(QStringLiteral("QNVarsPwd"));
    m_strDatosCon = leer(kSeccionConexion, "DatosCon");
    m_strDatosUsr = leer(kSeccionConexion, "DatosUsr");
    m_strDatosPwd = LeerClaveConexion(QStringLiteral("DatosPwd"));
    m_bGuardarEnRTF = g_bGuardarEnRTF;
    m_bSinConexion = leerSiNo("Sin Conexión");
    m_bRevisarOrtografia = g_bRevisarOrtografia;
    m_bRecordarDirDocs = leerSiNo("RecordarDirDocs");
}

BOOL COpcionesDlg::OnInitDialog() {
    LeerAjustes();
    UpdateData(FALSE);
    // The minutes only count for the periodic copy: the box follows its check box, also when
    // the dialog opens with it unticked and no change of the check box says so.
    m_edMinutos->setEnabled(m_chkAutoGuardar->isChecked());
    AplicarSinConexion();
    EnfocarAlAbrir(m_edDirDocs);
    return TRUE;
}

void COpcionesDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, m_edMinutos, m_nMinutos);
    DDV_MinMaxInt(pDX, m_edMinutos, m_nMinutos, 1, 120);
    DDX_Text(pDX, m_edDirDocs, m_strDirDocs);
    DDX_Text(pDX, m_edDirPlantillas, m_strDirPlantillas);
    DDX_Text(pDX, m_edQNVarsCon, m_strQNVarsCon);
    DDX_Text(pDX, m_edQNVarsUsr, m_strQNVarsUsr);
    DDX_Text(pDX, m_edQNVarsPwd, m_strQNVarsPwd);
    DDX_Text(pDX, m_edDatosCon, m_strDatosCon);
    DDX_Text(pDX, m_edDatosUsr, m_strDatosUsr);
    DDX_Text(pDX, m_edDatosPwd, m_strDatosPwd);
    ddxCheck(pDX, m_chkCopiaSeguridad, m_bCopiaSeguridad);
    ddxCheck(pDX, m_chkAutoGuardar, m_bAutoGuardar);
    ddxCheck(pDX, m_chkGuardarEnRTF, m_bGuardarEnRTF);
    ddxCheck(pDX, m_chkSinConexion, m_bSinConexion);
    ddxCheck(pDX, m_chkRevisarOrtografia, m_bRevisarOrtografia);
    ddxCheck(pDX, m_chkRecordarDirDocs, m_bRecordarDirDocs);
    if (pDX->m_bSaveAndValidate && m_bRecordarDirDocs && !m_strDirDocs.isEmpty() &&
        m_strDirPlantillas.isEmpty())
        m_strDirPlantillas = m_strDirDocs;
}

void COpcionesDlg::AplicarSinConexion() {
    // The rule takes the dialog's values first, so a stored number of minutes out of range is
    // reported as soon as the dialog opens.
    UpdateData(TRUE);
    const bool activas = !m_chkSinConexion->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(m_edQNVarsCon), static_cast<QWidget*>(m_edQNVarsUsr),
          static_cast<QWidget*>(m_edQNVarsPwd), static_cast<QWidget*>(m_edDatosCon),
          static_cast<QWidget*>(m_edDatosUsr), static_cast<QWidget*>(m_edDatosPwd),
          static_cast<QWidget*>(m_btnProbarQNVars), static_cast<QWidget*>(m_btnProbarDatos)})
        w->setEnabled(activas);
}

void COpcionesDlg::OnExaminar(bool documentos) {
    const QString inicial = documentos ? m_strDirDocs : m_strDirPlantillas;
    if (!UpdateData(TRUE)) return;
    CSeleccionarCarpeta carpeta(inicial, 0, this);
    if (carpeta.DoModal() != 1) return;
    (documentos ? m_strDirDocs : m_strDirPlantillas) = carpeta.ObtenerRuta();
    UpdateData(FALSE);
}

void COpcionesDlg::OnProbar(bool qnvars) {
    if (!UpdateData(TRUE)) return;
    if (m_strQNVarsCon.isEmpty()) {
        AfxMessageBox(QStringLiteral("Por favor indique la conexión a QNVars"), MB_ICONINFORMATION);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ado::Connection conexion =
            qnvars ? AbrirConexion(m_strQNVarsCon, m_strQNVarsUsr, m_strQNVarsPwd)
                   : AbrirConexion(m_strDatosCon, m_strDatosUsr, m_strDatosPwd);
        conexion.Close();
        QApplication::restoreOverrideCursor();
        AfxMessageBox(QStringLiteral("Se pudo establecer con éxito la conexión"),
                      MB_ICONINFORMATION);
    } catch (const oleaut::AutomationError& error) {
        QApplication::restoreOverrideCursor();
        CMensajeDlg mensaje(this);
        mensaje.m_strEncabezado = LoadString(kTituloConexion);
        mensaje.m_strMensaje = LoadString(kMensajeConexion);
        mensaje.m_strDetalle = ado::ErrorText(error);
        mensaje.DoModal();
    }
}

bool COpcionesDlg::CarpetaValida(QString& carpeta, const char* mensaje) {
    carpeta = carpeta.trimmed();
    if (carpeta.isEmpty() || QFileInfo(carpeta).isDir()) return true;
    AfxMessageBox(QString::fromUtf8(mensaje), MB_ICONINFORMATION);
    return false;
}

void COpcionesDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (!CarpetaValida(m_strDirDocs, "Directorio para documentos inválido")) return;
    if (!CarpetaValida(m_strDirPlantillas, "Directorio para plantillas inválido")) return;
    GuardarAjustes();
    g_bUsarDirInicial = true;
    done(IDOK);
}

void COpcionesDlg::GuardarAjustes() {
    CCarpetas::SetDirDocs(m_strDirDocs);
    const QString dirDocs = CCarpetas::DirDocs();
    if (CQNEditorApp* app = ObtenerApp()) app->m_strDirDocs = dirDocs;
    escribirSiNo("RecordarDirDocs", m_bRecordarDirDocs);
    CAjustes::EscribirTexto(kConf, QStringLiteral("DirDocs"), dirDocs);
    CAjustes::EscribirTexto(kConf, QStringLiteral("DirDocsOrig"), dirDocs);
    CAjustes::EscribirTexto(kConf, QStringLiteral("DirPlantillas"), m_strDirPlantillas);
    escribirSiNo("CopiaSeguridad", m_bCopiaSeguridad);
    escribirSiNo("AutoGuardar", m_bAutoGuardar);
    CAjustes::EscribirEntero(kConf, QStringLiteral("AutoGuardarMins"), m_nMinutos);
    escribirSiNo("GuardarEnRTF", m_bGuardarEnRTF);
    g_bGuardarEnRTF = m_bGuardarEnRTF;
    escribirSiNo("RevisarOrtografía", m_bRevisarOrtografia);
    if ((m_bRevisarOrtografia != FALSE) != g_bRevisarOrtografia) {
        g_bRevisarOrtografia = m_bRevisarOrtografia;
        if (s_fnAplicarOrtografia) s_fnAplicarOrtografia(g_bRevisarOrtografia);
    }
    escribirSiNo("Sin Conexión", m_bSinConexion);
    CAjustes::EscribirTexto(kSeccionConexion, QStringLiteral("QNVarsCon"), m_strQNVarsCon);
    CAjustes::EscribirTexto(kSeccionConexion, QStringLiteral("QNVarsUsr"), m_strQNVarsUsr);
    EscribirClaveConexion(QStringLiteral("QNVarsPwd"), m_strQNVarsPwd);
    CAjustes::EscribirTexto(kSeccionConexion, QStringLiteral("DatosCon"), m_strDatosCon);
    CAjustes::EscribirTexto(kSeccionConexion, QStringLiteral("DatosUsr"), m_strDatosUsr);
    EscribirClaveConexion(QStringLiteral("DatosPwd"), m_strDatosPwd);
}
