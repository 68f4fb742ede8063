#pragma once
// The variables program's data environment `deVars`: the named connection `Conexion` to the
// QNVars data source and the named commands through which the forms reach the tables, with the
// rules for new keys and for rewriting and deleting a variable's group memberships.

#include "forms/dataenvironment.h"

#include <QString>

#include <memory>
#include <vector>

// The connection string of `Conexion`: the data-shaping provider over the ODBC data source
// QNVars, without a login. The script test object also reports it as `Conexion`.
extern const QString kCadenaConexionVars;

// A new data environment on `cadenaConexion`, with the commands of the QNVars tables.
std::unique_ptr<forms::DataEnvironment> CrearDeVars(
    const QString& cadenaConexion = kCadenaConexionVars);
// The same connection string on another ODBC data source.
QString CadenaConexionVars(const QString& origenDatos);
// The program's data environment, made on first use; it lives until the program ends.
forms::DataEnvironment& deVars();
// Makes the program's data environment reach `cadenaConexion` from now on (start-up, before any
// form uses it); an open connection of the former one is closed.
void ConfigurarDeVars(const QString& cadenaConexion);

// The commands name the tables with their owner "dbo."; on a server without owner schemas the
// owner is removed (outside quoted texts).
QString AdaptarPropietario(const QString& texto, bool bServidorConEsquemas);
bool ServidorConEsquemas(const ado::Connection& conexion);

// The key for a new variable: `ProxID` of `ProxVarID` when it is not Null, else 1. Keys freed
// below the largest are not reused; the largest, once deleted, is drawn again.
long ProximaVariable(forms::DataEnvironment& de);

// Replaces the memberships of a variable by one row for each group, in the order given.
void ReescribirGrupos(forms::DataEnvironment& de, long nVariable, const std::vector<int>& grupos);

// Deletes a variable: its memberships first, then its row.
void BorrarVariable(forms::DataEnvironment& de, long nVariable);
