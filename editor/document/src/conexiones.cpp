#include "document/conexiones.h"

#include "app/ajustes.h"
#include "document/codificacion.h"

namespace {

const QString kPrefijoOdbc = QStringLiteral("ODBC;");

void LeerConexion(const char* con, const char* usr, const char* pwd, QString& strConexion,
                  QString& strUsuario, QString& strClave) {
    strConexion = CAjustes::LeerTexto(kSeccionConexion, QString::fromLatin1(con));
    strUsuario = CAjustes::LeerTexto(kSeccionConexion, QString::fromLatin1(usr));
    strClave = LeerClaveConexion(QString::fromLatin1(pwd));
}

}  // namespace

void CConexiones::SetConexion(const QString& strConexion) {
    QString strTexto = strConexion.trimmed();
    if (strTexto.left(kPrefijoOdbc.size()).compare(kPrefijoOdbc, Qt::CaseInsensitive) == 0)
        strTexto = strTexto.mid(kPrefijoOdbc.size());
    m_strConexion = strTexto;
}

void CConexiones::GetConexionVars(QString& strConexion, QString& strUsuario,
                                  QString& strClave) const {
    strUsuario.clear();
    strClave.clear();
    strConexion.clear();
    if (!m_strConexion.isEmpty()) {
        strConexion = m_strConexion;
    } else if (!CAjustes::LeerSiNo(kSeccionConfiguracion, QStringLiteral("Sin Conexión"))) {
        LeerConexion("QNVarsCon", "QNVarsUsr", "QNVarsPwd", strConexion, strUsuario, strClave);
    }
}

void CConexiones::GetConexionDatos(QString& strConexion, QString& strUsuario,
                                   QString& strClave) const {
    strUsuario.clear();
    strClave.clear();
    strConexion = m_strConexion;
    if (m_strConexion.isEmpty())
        LeerConexion("DatosCon", "DatosUsr", "DatosPwd", strConexion, strUsuario, strClave);
}

QString LeerClaveConexion(const QString& strNombre) {
    QString strClave = CAjustes::LeerTexto(kSeccionConexion, strNombre);
    CodificarClave(strClave, ClaveEditor());
    return strClave;
}

void EscribirClaveConexion(const QString& strNombre, const QString& strClave) {
    QString strCodificada = strClave;
    CodificarClave(strCodificada, ClaveEditor());
    CAjustes::EscribirTexto(kSeccionConexion, strNombre, strCodificada);
}

ado::Connection AbrirConexion(const QString& strConexion, const QString& strUsuario,
                              const QString& strClave) {
    ado::Connection conexion;
    conexion.SetConnectionString(strConexion);
    conexion.Open(QString(), strUsuario, strClave, ado::adOptionUnspecified);
    return conexion;
}

ado::Recordset AbrirConsulta(const ado::Connection& conexion, const QString& strSQL) {
    ado::Recordset rs;
    rs.Open(strSQL, conexion, ado::adOpenKeyset, ado::adLockBatchOptimistic,
            ado::adOptionUnspecified);
    return rs;
}
