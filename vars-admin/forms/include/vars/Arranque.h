#pragma once
// Start and end of the variables program: the data source of the QNVars database comes from the
// command line ("--dsn NOMBRE"), else from the setting "Origen de datos" of the section
// "Conexión", else it is "QNVars"; then the main window loads (with the splash) and shows.

#include <QString>
#include <QStringList>

// The ODBC data source that the program's connection names.
QString OrigenDatos(const QStringList& argumentos);

// Runs the program in the running application until its main window closes; the exit code.
int EjecutarQNVars(const QStringList& argumentos);
