#include "dialogs/CampoDlg.h"

#include "ado/command.h"
#include "ado/error.h"
#include "dialogs/MensajeDlg.h"
#include "dialogs/dialogo_posicionado.h"
#include "document/conexiones.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "framework/waitcursor.h"
#include "oleaut/convert.h"
#include "templates/campos_integrados.h"
#include "templates/opciones_campo.h"
#include "tools/fecha_hora.h"

#include "controles_dialogo.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

using dialogos::RectDialogo;
using namespace framework;

namespace {

constexpr UINT kTituloError = 160;
constexpr UINT kMensajeError = 161;
constexpr int kRolNumero = Qt::UserRole;
constexpr int kRolDescripcion = Qt::UserRole + 1;

const QString kDescripcionVariable = QStringLiteral("Variable de QNVar");

QListWidget* Lista(QWidget* padre, const char* id, QRect lugar) {
    auto* lista = new QListWidget(padre);
    lista->setObjectName(QString::fromLatin1(id));
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lista->setGeometry(lugar);
    return lista;
}

QCheckBox* Casilla(QWidget* padre, const char* id, const char* texto, QRect lugar) {
    auto* casilla = new QCheckBox(QString::fromUtf8(texto), padre);
    casilla->setObjectName(QString::fromLatin1(id));
    casilla->setGeometry(lugar);
    return casilla;
}

void Etiqueta(QWidget* padre, const char* texto, QRect lugar, QWidget* control = nullptr) {
    auto* etiqueta = new QLabel(QString::fromUtf8(texto), padre);
    etiqueta->setGeometry(lugar);
    if (control) etiqueta->setBuddy(control);
}

QPushButton* Boton(QWidget* padre, const char* texto, QRect lugar) {
    auto* boton = new QPushButton(QString::fromUtf8(texto), padre);
    boton->setAutoDefault(false);
    boton->setGeometry(lugar);
    return boton;
}

void DDX_Check(CDataExchange* pDX, QCheckBox* control, BOOL& valor) {
    if (pDX->m_bSaveAndValidate)
        valor = control->isChecked() ? TRUE : FALSE;
    else
        control->setChecked(valor != FALSE);
}

}  // namespace

CCampoDlg::CCampoDlg(const CConexiones* pDocumento, QWidget* parent)
    : CDialog(parent),
      m_wndDescripcion(new QLabel(this)),
      m_lstCampos(Lista(this, "1026", RectDialogo(145, 17, 117, 101))),
      m_lstCategorias(Lista(this, "1025", RectDialogo(7, 18, 130, 100))),
      m_chkIgnorarPrimeraVez(
          Casilla(this, "1041", "&Ignorar campo la primera vez", RectDialogo(7, 159, 140, 10))),
      m_chkTextoSensible(
          Casilla(this, "1084", "Marcar texto como &sensible", RectDialogo(7, 169, 140, 10))),
      m_pDocumento(pDocumento) {
    setWindowTitle(QStringLiteral("Campo"));
    setFixedSize(RectDialogo(0, 0, 269, 186).size());
    Etiqueta(this, "&Categorías:", RectDialogo(7, 7, 130, 8), m_lstCategorias);
    Etiqueta(this, "&Nombres de campo:", RectDialogo(145, 7, 117, 8), m_lstCampos);
    Etiqueta(this, "Descripción", RectDialogo(7, 122, 45, 8));
    auto* regla = new QFrame(this);
    regla->setFrameShape(QFrame::HLine);
    regla->setFrameShadow(QFrame::Sunken);
    regla->setGeometry(RectDialogo(52, 126, 210, 2));
    m_wndDescripcion->setObjectName(QStringLiteral("1028"));
    m_wndDescripcion->setGeometry(RectDialogo(7, 134, 255, 22));
    m_wndDescripcion->setWordWrap(true);
    m_wndDescripcion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* aceptar = Boton(this, "Aceptar", RectDialogo(154, 165, 50, 14));
    auto* cancelar = Boton(this, "Cancelar", RectDialogo(212, 165, 50, 14));
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_lstCategorias, &QListWidget::currentRowChanged, this,
            [this] { OnSelchangeCategorias(); });
    connect(m_lstCampos, &QListWidget::currentRowChanged, this, [this] { OnSelchangeCampos(); });
    connect(m_lstCampos, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

void CCampoDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, m_chkIgnorarPrimeraVez, m_bIgnorarPrimeraVez);
    DDX_Check(pDX, m_chkTextoSensible, m_bTextoSensible);
}

BOOL CCampoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    AgregarCategoria(kCategoriaSeleccion, QString::fromUtf8("Selección"));
    AgregarCategoria(kCategoriaFechaHora, QStringLiteral("Fecha y hora"));
    AgregarCategoria(kCategoriaFormulario, QStringLiteral("Formulario"));
    CargarGrupos();
    {
        const QSignalBlocker bloqueo(m_lstCategorias);
        m_lstCategorias->setCurrentRow(0);
    }
    OnSelchangeCategorias();
    return TRUE;
}

void CCampoDlg::AgregarCategoria(int nNumero, const QString& strTexto) {
    AgregarOrdenado(m_lstCategorias, strTexto)->setData(kRolNumero, nNumero);
}

void CCampoDlg::AgregarCampo(int nNumero, const QString& strTexto, const QString& strDescripcion) {
    int nFin = static_cast<int>(strTexto.size());
    while (nFin > 0 && strTexto.at(nFin - 1) == u' ') --nFin;
    QListWidgetItem* pItem = AgregarOrdenado(m_lstCampos, strTexto.left(nFin));
    pItem->setData(kRolNumero, nNumero);
    pItem->setData(kRolDescripcion, strDescripcion);
}

void CCampoDlg::VaciarCampos() {
    const QSignalBlocker bloqueo(m_lstCampos);
    m_lstCampos->clear();
}

bool CCampoDlg::ConexionVars(QString& strConexion, QString& strUsuario, QString& strClave) const {
    if (!m_pDocumento) return false;
    m_pDocumento->GetConexionVars(strConexion, strUsuario, strClave);
    return !strConexion.isEmpty();
}

void CCampoDlg::CargarGrupos() {
    QString strConexion, strUsuario, strClave;
    if (!ConexionVars(strConexion, strUsuario, strClave)) return;
    try {
        const CWaitCursor espera;
        ado::Connection conexion = AbrirConexion(strConexion, strUsuario, strClave);
        ado::Recordset rs = AbrirConsulta(
            conexion,
            QStringLiteral("SELECT var_grupo,var_nombre FROM VAR_GRUPO ORDER BY var_nombre"));
        AgregarCategoria(kCategoriaQNVars, QStringLiteral("QNVars: TODOS"));
        for (; !rs.adoEOF(); rs.MoveNext()) {
            const int nGrupo = oleaut::toI4(rs.Fields(QStringLiteral("var_grupo")).Value());
            const QString strNombre =
                oleaut::toBstr(rs.Fields(QStringLiteral("var_nombre")).Value());
            AgregarCategoria(kCategoriaQNVars + nGrupo, QStringLiteral("QNVars: ") + strNombre);
        }
        rs.Close();
        conexion.Close();
    } catch (const oleaut::AutomationError& error) {
        MostrarErrorBase(error);
    }
}

void CCampoDlg::LlenarVariables(int nGrupo) {
    QString strConexion, strUsuario, strClave;
    if (!ConexionVars(strConexion, strUsuario, strClave)) return;
    try {
        const CWaitCursor espera;
        ado::Connection conexion = AbrirConexion(strConexion, strUsuario, strClave);
        ado::Recordset rs;
        if (nGrupo == 0) {
            rs = AbrirConsulta(conexion, QStringLiteral("SELECT var_variable,var_nombre FROM "
                                                        "VAR_VARIABLE ORDER BY var_nombre"));
        } else {
            ado::Command consulta;
            consulta.SetActiveConnection(conexion);
            consulta.SetCommandText(QStringLiteral(
                "SELECT V.var_variable,V.var_nombre FROM VAR_VARIABLE V INNER JOIN "
                "VAR_VARIABLES_X_GRUPO G ON V.var_variable = G.var_variable WHERE G.var_grupo = ? "
                "ORDER BY V.var_nombre"));
            consulta.SetCommandType(ado::adCmdText);
            consulta.GetParameters().Append(ado::Command::CreateParameter(
                QStringLiteral("grupo"), ado::adInteger, ado::adParamInput, 0,
                oleaut::Variant(std::int32_t(nGrupo))));
            rs.Open(consulta, ado::adOpenKeyset, ado::adLockBatchOptimistic);
        }
        for (; !rs.adoEOF(); rs.MoveNext())
            AgregarCampo(oleaut::toI4(rs.Fields(QStringLiteral("var_variable")).Value()),
                         oleaut::toBstr(rs.Fields(QStringLiteral("var_nombre")).Value()),
                         kDescripcionVariable);
        rs.Close();
        conexion.Close();
    } catch (const oleaut::AutomationError& error) {
        MostrarErrorBase(error);
    }
}

void CCampoDlg::MostrarErrorBase(const oleaut::AutomationError& error) {
    CMensajeDlg mensaje(this);
    mensaje.m_strEncabezado = LoadString(kTituloError);
    mensaje.m_strMensaje = LoadString(kMensajeError);
    mensaje.m_strDetalle = ado::ErrorText(error);
    mensaje.DoModal();
}

void CCampoDlg::LlenarFechaHora() {
    const CFechaHora ahora;
    for (const campos::CampoOfrecido& campo : campos::CamposFechaHora())
        AgregarCampo(static_cast<int>(campo.numero), QString::fromUtf8(campo.nombre),
                     QString::fromUtf8(campo.descripcion) +
                         ahora.Formatear(campos::TipoFechaHora(campo.numero)));
}

void CCampoDlg::LlenarFormulario() {
    const campos::CampoOfrecido& campo = campos::CampoSolicitud();
    AgregarCampo(static_cast<int>(campo.numero), QString::fromUtf8(campo.nombre),
                 QString::fromUtf8(campo.descripcion));
}

void CCampoDlg::OnSelchangeCategorias() {
    VaciarCampos();
    const QListWidgetItem* pCategoria = m_lstCategorias->currentItem();
    const int nCategoria = pCategoria ? pCategoria->data(kRolNumero).toInt() : 0;
    if (nCategoria == kCategoriaSeleccion)
        AgregarCampo(kCampoCondicional, QString::fromUtf8("Sección Condicional"),
                     QStringLiteral("Incluye una o más áreas opcionales dentro de la plantilla"));
    else if (nCategoria == kCategoriaFechaHora)
        LlenarFechaHora();
    else if (nCategoria == kCategoriaFormulario)
        LlenarFormulario();
    else if (nCategoria >= kCategoriaQNVars)
        LlenarVariables(nCategoria - kCategoriaQNVars);
    if (m_lstCampos->count() == 0) {
        m_wndDescripcion->clear();
        return;
    }
    {
        const QSignalBlocker bloqueo(m_lstCampos);
        m_lstCampos->setCurrentRow(0);
    }
    OnSelchangeCampos();
}

void CCampoDlg::OnSelchangeCampos() {
    const QListWidgetItem* pCampo = m_lstCampos->currentItem();
    m_wndDescripcion->setText(pCampo ? pCampo->data(kRolDescripcion).toString() : QString());
}

void CCampoDlg::OnOK() {
    const QListWidgetItem* pCampo = m_lstCampos->currentItem();
    const QListWidgetItem* pCategoria = m_lstCategorias->currentItem();
    // An empty group offers nothing to insert: the dialog stays open.
    if (!pCampo || !pCategoria) {
        AfxMessageBox(QStringLiteral("Elija un campo de la lista."), MB_ICONINFORMATION);
        return;
    }
    UpdateData(TRUE);
    m_strNombre = pCampo->text();
    m_nCategoria = pCategoria->data(kRolNumero).toInt();
    m_nCampo = pCampo->data(kRolNumero).toInt();
    m_strOpciones = campos::ComponerOpciones(m_bIgnorarPrimeraVez, m_bTextoSensible);
    done(IDOK);
}
