#include "vars/Arranque.h"

#include "vars/frmPrinicpal.h"
#include "vars/modGeneral.h"

#include "data/devars.h"
#include "registry/profile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kOrigenPredeterminado = QStringLiteral("QNVars");

// Qt's own texts (the text boxes' context menus) in Spanish, when the translations are there.
void CargarTraduccion() {
    static QTranslator traductor;
    if (traductor.load(QStringLiteral("qtbase_es"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traductor);
}

}  // namespace

QString OrigenDatos(const QStringList& argumentos) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption dsn(QStringLiteral("dsn"), QString(), QStringLiteral("nombre"));
    parser.addOption(dsn);
    parser.parse(argumentos);
    if (parser.isSet(dsn) && !parser.value(dsn).trimmed().isEmpty())
        return parser.value(dsn).trimmed();
    const registry::Profile perfil(QStringLiteral("TALVEN"), QStringLiteral("QNVars"));
    const QString guardado =
        perfil.GetProfileString(QStringLiteral("Conexión"), QStringLiteral("Origen de datos"))
            .trimmed();
    return guardado.isEmpty() ? kOrigenPredeterminado : guardado;
}

int EjecutarQNVars(const QStringList& argumentos) {
    IniciarAplicacion();
    CargarTraduccion();
    ConfigurarDeVars(CadenaConexionVars(OrigenDatos(argumentos)));
    int nSalida = 0;
    {
        frmPrinicpal principal;
        principal.Load();
        principal.show();
        nSalida = QApplication::exec();
    }
    deVars().Close();
    return nSalida;
}
