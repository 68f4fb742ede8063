#include "motor/sesion_variables.h"

#include "automation/radidar.h"
#include "com/class_factory.h"
#include "com/creation.h"
#include "document/conexiones.h"
#include "view/QNEditorView.h"
#include "view/documento_vista.h"

#include <QHash>

namespace {

QHash<const CQNEditorView*, CSesionVariables*>& Sesiones() {
    static QHash<const CQNEditorView*, CSesionVariables*> sesiones;
    return sesiones;
}

}  // namespace

CConexionVariables::CConexionVariables(CQNEditorView& vista, Base base) {
    CConexiones conexiones;
    if (CDocumentoVista* documento = vista.GetDocumento())
        conexiones.SetConexion(documento->GetConexion());
    if (base == Base::Variables)
        conexiones.GetConexionVars(m_strConexion, m_strUsuario, m_strClave);
    else
        conexiones.GetConexionDatos(m_strConexion, m_strUsuario, m_strClave);
}

bool CConexionVariables::Igual(const CConexionVariables& otra) const {
    return m_strConexion == otra.m_strConexion && m_strUsuario == otra.m_strUsuario &&
           m_strClave == otra.m_strClave;
}

ado::Recordset CConexionVariables::Consultar(const QString& strSQL) {
    return AbrirConsulta(Abierta(), strSQL);
}

ado::Recordset CConexionVariables::ConsultarRadidar(const QString& strFormato) {
    ado::Command comando;
    comando.SetActiveConnection(Abierta());
    comando.SetCommandText(QString::fromLatin1(kConsultaRadidar));
    comando.GetParameters().Append(ado::Command::CreateParameter(
        QStringLiteral("nombre"), ado::adVarWChar, ado::adParamInput, 30, strFormato));
    ado::Recordset rs;
    rs.Open(comando, ado::adOpenKeyset, ado::adLockBatchOptimistic);
    return rs;
}

void CConexionVariables::Liberar() {
    if (!m_bAbierta) return;
    m_bAbierta = false;
    try {
        if (m_conexion.State() == ado::adStateOpen) m_conexion.Close();
    } catch (const ado::DatabaseError&) {
        // A connection that failed is only let go.
    }
    m_conexion = ado::Connection();
}

const ado::Connection& CConexionVariables::Abierta() {
    if (!m_bAbierta) {
        m_conexion = AbrirConexion(m_strConexion, m_strUsuario, m_strClave);
        m_bAbierta = true;
    }
    return m_conexion;
}

CSesionVariables::CSesionVariables(CQNEditorView& vista)
    : m_vista(vista), m_pAnterior(Sesiones().value(&vista, nullptr)) {
    Sesiones().insert(&vista, this);
}

CSesionVariables::~CSesionVariables() {
    if (m_pAnterior)
        Sesiones().insert(&m_vista, m_pAnterior);
    else
        Sesiones().remove(&m_vista);
}

CConexionVariables* CSesionVariables::ConexionDe(CQNEditorView& vista,
                                                 CConexionVariables::Base base) {
    CSesionVariables* sesion = Sesiones().value(&vista, nullptr);
    if (!sesion) return nullptr;
    auto actual = std::make_unique<CConexionVariables>(vista, base);
    std::unique_ptr<CConexionVariables>& conexion =
        sesion->m_pConexiones[base == CConexionVariables::Base::Variables ? 0 : 1];
    if (!conexion || !conexion->Igual(*actual)) conexion = std::move(actual);
    return conexion.get();
}

namespace {

// The class by its program identifier, as the editor has always named it.
std::shared_ptr<com::IClassFactory> BuscarFormato() {
    com::CLSID clsid;
    if (oleaut::FAILED(
            com::CLSIDFromProgID(QString::fromLatin1(automation::kProgIdToString), clsid)))
        return nullptr;
    try {
        return com::CoGetClassObject(clsid);
    } catch (const oleaut::AutomationError&) {
        return nullptr;
    }
}

}  // namespace

oleaut::DispatchPtr CSesionVariables::CrearFormato(CQNEditorView& vista) {
    try {
        CSesionVariables* sesion = Sesiones().value(&vista, nullptr);
        if (!sesion) return com::CreateObject(QString::fromLatin1(automation::kProgIdToString));
        if (!sesion->m_formato) sesion->m_formato = BuscarFormato();
        return *sesion->m_formato ? (*sesion->m_formato)->CreateInstance(com::IID_IDispatch)
                                  : nullptr;
    } catch (const oleaut::AutomationError&) {
        return nullptr;  // the value then stays unformatted
    }
}
