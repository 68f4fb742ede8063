#include "data/devars.h"

#include "oleaut/convert.h"

using forms::CommandKind;
using forms::DataCommand;

const QString kCadenaConexionVars = QStringLiteral(
    "PROVIDER=MSDataShape;DATA PROVIDER=MSDASQL.1;Persist Security Info=False;Data Source=QNVars;");

namespace {

std::vector<DataCommand> ComandosVars() {
    const forms::CommandParameter entero{QStringLiteral("Param1"), ado::adInteger};
    return {
        {QStringLiteral("VAR_GRUPO"), CommandKind::Table, QStringLiteral("dbo.VAR_GRUPO"), {}},
        {QStringLiteral("VAR_RADIDAR"), CommandKind::Table, QStringLiteral("dbo.VAR_RADIDAR"), {}},
        {QStringLiteral("VAR_VARIABLE"),
         CommandKind::Table,
         QStringLiteral("dbo.VAR_VARIABLE"),
         {}},
        {QStringLiteral("VAR_VARIABLES_X_GRUPO"),
         CommandKind::Table,
         QStringLiteral("dbo.VAR_VARIABLES_X_GRUPO"),
         {}},
        {QStringLiteral("VarsXGrupo"),
         CommandKind::Sql,
         QStringLiteral(
             "SELECT VAR_VARIABLE.*, VAR_VARIABLES_X_GRUPO.var_grupo FROM VAR_VARIABLE, "
             "VAR_VARIABLES_X_GRUPO WHERE (VAR_VARIABLE.var_variable = "
             "VAR_VARIABLES_X_GRUPO.var_variable) AND (VAR_VARIABLES_X_GRUPO.var_grupo = ?) "
             "ORDER BY var_nombre"),
         {entero}},
        {QStringLiteral("ProxVarID"),
         CommandKind::Sql,
         QStringLiteral("SELECT MAX(var_variable)+1 AS ProxID FROM VAR_VARIABLE"),
         {}},
        {QStringLiteral("BorrarVarsXGrupo"),
         CommandKind::Sql,
         QStringLiteral("DELETE FROM VAR_VARIABLES_X_GRUPO WHERE (var_variable = ?)"),
         {{QStringLiteral("var_variable"), ado::adInteger}}},
        {QStringLiteral("VarsYRadidars"),
         CommandKind::Sql,
         QStringLiteral(
             "SELECT VAR_VARIABLE.var_nombre, VAR_VARIABLE.var_tipo, VAR_VARIABLE.var_multiple, "
             "VAR_VARIABLE.var_radidar AS var_radidar_nombre, VAR_VARIABLE.var_dato1, "
             "VAR_VARIABLE.var_dato2, VAR_VARIABLE.var_observacion, VAR_TIPO_VARIABLE.var_nombre "
             "AS "
             "var_nombre_tipo, VAR_RADIDAR.var_radidar FROM VAR_TIPO_VARIABLE, { oj VAR_VARIABLE "
             "LEFT "
             "OUTER JOIN VAR_RADIDAR ON VAR_VARIABLE.var_radidar = VAR_RADIDAR.var_nombre } WHERE "
             "VAR_VARIABLE.var_tipo = VAR_TIPO_VARIABLE.var_id_tipo ORDER BY "
             "VAR_VARIABLE.var_nombre"),
         {}},
        {QStringLiteral("VarsYRadidarsxGrupo_Grouping"),
         CommandKind::Sql,
         QStringLiteral(
             "SHAPE {SELECT dbo.VAR_VARIABLE.var_nombre, dbo.VAR_VARIABLE.var_tipo, "
             "dbo.VAR_VARIABLE.var_multiple, dbo.VAR_VARIABLE.var_dato1, "
             "dbo.VAR_VARIABLE.var_dato2, "
             "dbo.VAR_VARIABLE.var_observacion, dbo.VAR_VARIABLE.var_radidar AS "
             "var_radidar_nombre, "
             "dbo.VAR_TIPO_VARIABLE.var_nombre AS var_nombre_tipo, dbo.VAR_RADIDAR.var_radidar, "
             "dbo.VAR_GRUPO.var_nombre AS var_nombre_grupo, dbo.VAR_GRUPO.var_grupo FROM "
             "dbo.VAR_TIPO_VARIABLE, dbo.VAR_VARIABLES_X_GRUPO, dbo.VAR_GRUPO, { oj "
             "dbo.VAR_VARIABLE "
             "LEFT OUTER JOIN dbo.VAR_RADIDAR ON dbo.VAR_VARIABLE.var_radidar = "
             "dbo.VAR_RADIDAR.var_nombre } WHERE dbo.VAR_VARIABLE.var_tipo = "
             "dbo.VAR_TIPO_VARIABLE.var_id_tipo AND dbo.VAR_VARIABLE.var_variable = "
             "dbo.VAR_VARIABLES_X_GRUPO.var_variable AND dbo.VAR_VARIABLES_X_GRUPO.var_grupo = "
             "dbo.VAR_GRUPO.var_grupo ORDER BY dbo.VAR_GRUPO.var_grupo, "
             "dbo.VAR_VARIABLE.var_nombre}  "
             "AS VarsYRadidarsxGrupo COMPUTE VarsYRadidarsxGrupo BY "
             "'var_grupo','var_nombre_grupo'"),
         {}},
    };
}

bool EsLetraDeNombre(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

}  // namespace

QString AdaptarPropietario(const QString& texto, bool bServidorConEsquemas) {
    if (bServidorConEsquemas) return texto;
    const QString dueno = QStringLiteral("dbo.");
    QString resultado;
    bool bEnTexto = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('\'')) bEnTexto = !bEnTexto;
        if (!bEnTexto && texto.mid(i, dueno.size()).compare(dueno, Qt::CaseInsensitive) == 0 &&
            (i == 0 || !EsLetraDeNombre(texto[i - 1]))) {
            i += dueno.size() - 1;
            continue;
        }
        resultado += c;
    }
    return resultado;
}

bool ServidorConEsquemas(const ado::Connection& conexion) {
    return oleaut::toI4(conexion.Property(QStringLiteral("Schema Usage"))) != 0 &&
           !oleaut::toBstr(conexion.Property(QStringLiteral("DBMS Name")))
                .contains(QLatin1String("SQLite"), Qt::CaseInsensitive);
}

std::unique_ptr<forms::DataEnvironment> CrearDeVars(const QString& cadenaConexion) {
    auto de = std::make_unique<forms::DataEnvironment>(QStringLiteral("Conexion"), cadenaConexion,
                                                       ComandosVars());
    de->SetTextAdapter([](const QString& texto, const ado::Connection& conexion) {
        return AdaptarPropietario(texto, ServidorConEsquemas(conexion));
    });
    return de;
}

namespace {
std::unique_ptr<forms::DataEnvironment>& DeVarsActual() {
    static std::unique_ptr<forms::DataEnvironment> s_deVars;
    return s_deVars;
}
}  // namespace

QString CadenaConexionVars(const QString& origenDatos) {
    QString cadena = kCadenaConexionVars;
    return cadena.replace(QLatin1String("Data Source=QNVars;"),
                          QStringLiteral("Data Source=%1;").arg(origenDatos));
}

forms::DataEnvironment& deVars() {
    std::unique_ptr<forms::DataEnvironment>& de = DeVarsActual();
    if (!de) de = CrearDeVars();
    return *de;
}

void ConfigurarDeVars(const QString& cadenaConexion) {
    DeVarsActual() = CrearDeVars(cadenaConexion);
}

long ProximaVariable(forms::DataEnvironment& de) {
    ado::Recordset rs = de.Open(QStringLiteral("ProxVarID"));
    long nClave = 1;
    if (!rs.adoEOF()) {
        const oleaut::Variant proxima = rs.Fields(QStringLiteral("ProxID")).Value();
        if (!proxima.isNull()) nClave = oleaut::toI4(proxima);
    }
    rs.Close();
    return nClave;
}

void ReescribirGrupos(forms::DataEnvironment& de, long nVariable, const std::vector<int>& grupos) {
    de.Execute(QStringLiteral("BorrarVarsXGrupo"), {oleaut::Variant(std::int32_t(nVariable))});
    ado::Recordset rs = de.Open(QStringLiteral("VAR_VARIABLES_X_GRUPO"));
    try {
        for (int nGrupo : grupos) {
            rs.AddNew();
            rs.Fields(QStringLiteral("var_grupo")).SetValue(oleaut::Variant(std::int32_t(nGrupo)));
            rs.Fields(QStringLiteral("var_variable"))
                .SetValue(oleaut::Variant(std::int32_t(nVariable)));
            rs.Update();
        }
    } catch (...) {
        rs.CancelUpdate();
        rs.Close();
        throw;
    }
    rs.Close();
}

void BorrarVariable(forms::DataEnvironment& de, long nVariable) {
    de.Execute(QStringLiteral("BorrarVarsXGrupo"), {oleaut::Variant(std::int32_t(nVariable))});
    ado::Recordset rs = de.Open(QStringLiteral("VAR_VARIABLE"));
    try {
        rs.SetFilter(QStringLiteral("var_variable = %1").arg(nVariable));
        if (!rs.adoEOF()) rs.Delete();
    } catch (...) {
        rs.Close();
        throw;
    }
    rs.Close();
}
