#pragma once
// The editor's two database connections: the QNVars database of the variables and the data
// database that SQL variables query. Each operation opens its own connection and record set and
// lets them go when it ends; nothing stays open between operations.

#include "ado/connection.h"
#include "ado/recordset.h"

#include <QString>

class CConexiones {
public:
    // The automation property `Conexion`: when not empty it replaces both stored connections.
    const QString& GetConexion() const { return m_strConexion; }
    // Stored without the blanks around it and without a leading "ODBC;" (in any letter case).
    void SetConexion(const QString& strConexion);

    // The QNVars connection: `Conexion` with no user or password; else, when "Sin Conexión" is
    // "no", the stored "QNVarsCon", "QNVarsUsr" and "QNVarsPwd" (unscrambled); else nothing,
    // and the editor works without the variables database.
    void GetConexionVars(QString& strConexion, QString& strUsuario, QString& strClave) const;
    // The data connection: `Conexion` with no user or password, else "DatosCon", "DatosUsr" and
    // "DatosPwd" (unscrambled).
    void GetConexionDatos(QString& strConexion, QString& strUsuario, QString& strClave) const;

private:
    QString m_strConexion;
};

// The stored passwords ("QNVarsPwd", "DatosPwd"), kept scrambled with the editor's key.
QString LeerClaveConexion(const QString& strNombre);
void EscribirClaveConexion(const QString& strNombre, const QString& strClave);

// A new connection for one operation: the text as its connection string, opened with the user,
// the password and no options. Failures arrive as ado::DatabaseError.
ado::Connection AbrirConexion(const QString& strConexion, const QString& strUsuario,
                              const QString& strClave);
// A record set on `strSQL`, keyset with batch-optimistic locking.
ado::Recordset AbrirConsulta(const ado::Connection& conexion, const QString& strSQL);
