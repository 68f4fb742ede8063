#include "motor/resolver_variable_qnvar.h"

#include "motor/resolver_plantilla.h"
#include "motor/resolver_variable_sol.h"
#include "motor/resolver_variable_sql.h"
#include "motor/resolver_variables_directas.h"
#include "motor/sesion_variables.h"

#include "app/bitacora.h"
#include "automation/radidar.h"
#include "oleaut/convert.h"
#include "templates/blancos.h"
#include "view/QNEditorView.h"
#include "view/documento_vista.h"

#include <optional>

namespace {

// Values this long or longer are never formatted.
constexpr qsizetype kLargoMaximoFormato = 100;

// The columns of a variable's row, as the resolution reads them.
struct CRegistroVariable {
    QString strNombre;
    QString strRadidar;  // the format's name, then its pattern
    QString strDato1;
    QString strDato2;
    QString strNota;
    bool bMultiple = false;
    int nTipo = 0;  // 0: NULL, no kind
};

QString Texto(const ado::Recordset& rs, const char* columna) {
    const oleaut::Variant v = rs.Fields(QString::fromLatin1(columna)).Value();
    return v.isNull() || v.isEmpty() ? QString() : oleaut::toBstr(v);
}

QString TextoSinFinales(const ado::Recordset& rs, const char* columna) {
    return campos::QuitarBlancosFinales(Texto(rs, columna));
}

CRegistroVariable LeerRegistro(const ado::Recordset& rs) {
    CRegistroVariable r;
    r.strNombre = TextoSinFinales(rs, "var_nombre");
    r.strRadidar = campos::QuitarBlancos(Texto(rs, "var_radidar"));
    Bitacora("ResolverVariableQNVar: strNombre='%s', strRadidar='%s'", qUtf8Printable(r.strNombre),
             qUtf8Printable(r.strRadidar));
    r.strDato1 = TextoSinFinales(rs, "var_dato1");
    Bitacora("ResolverVariableQNVar: strDato1='%s'", qUtf8Printable(r.strDato1));
    r.strDato2 = TextoSinFinales(rs, "var_dato2");
    Bitacora("ResolverVariableQNVar: strDato2='%s'", qUtf8Printable(r.strDato2));
    r.strNota = TextoSinFinales(rs, "var_observacion");
    Bitacora("ResolverVariableQNVar: strNota='%s'", qUtf8Printable(r.strNota));
    const oleaut::Variant multiple = rs.Fields(QStringLiteral("var_multiple")).Value();
    r.bMultiple = !multiple.isNull() && !multiple.isEmpty() && oleaut::toBool(multiple);
    Bitacora("ResolverVariableQNVar: bVarMult='%s'", r.bMultiple ? "true" : "false");
    const oleaut::Variant tipo = rs.Fields(QStringLiteral("var_tipo")).Value();
    r.nTipo = tipo.isNull() || tipo.isEmpty() ? 0 : oleaut::toI2(tipo);
    return r;
}

// The pattern of the named format; empty when no row has that name.
QString LeerPatron(CConexionVariables& conexion, const QString& strFormato) {
    Bitacora("ResolverVariableQNVar: SQL Radidar: %s", CConexionVariables::kConsultaRadidar);
    ado::Recordset rs = conexion.ConsultarRadidar(strFormato);
    const QString patron =
        rs.adoEOF() ? QString() : campos::QuitarBlancos(Texto(rs, "var_radidar"));
    rs.Close();
    return patron;
}

// The row of the variable, or nothing when the database has none. Database failures pass on.
std::optional<CRegistroVariable> LeerVariable(CConexionVariables& conexion, quint32 nVariable) {
    const QString sql =
        QStringLiteral("SELECT * FROM VAR_VARIABLE WHERE var_variable = %1").arg(nVariable);
    Bitacora("ResolverVariableQNVar: SQL QNVar: %s", qUtf8Printable(sql));
    ado::Recordset rs = conexion.Consultar(sql);
    if (rs.adoEOF()) {
        rs.Close();
        return std::nullopt;
    }
    CRegistroVariable r = LeerRegistro(rs);
    rs.Close();
    if (!r.strRadidar.isEmpty()) r.strRadidar = LeerPatron(conexion, r.strRadidar);
    return r;
}

QString ValorPorTipo(CQNEditorView& vista, const CRegistroVariable& r) {
    Bitacora("ResolverVariableQNVar: nTipo=%d", r.nTipo);
    QString valor;
    switch (r.nTipo) {
        case 1:
            ResolverVariableSQL(vista, r.strNombre, r.strDato1, r.bMultiple, r.strNota, valor);
            break;
        case 2:
            ResolverVariableSOL(vista, r.strNota, r.bMultiple, r.strDato1, r.strDato2, valor);
            break;
        case 3:
            valor = vista.m_listaVariables.ObtenerValor(r.strNombre);
            break;
        case 4:
            ResolverVariableLista(vista, r.strDato1, r.strNota, r.strDato2, valor);
            break;
        case 5:
            ResolverVariableSistema(r.strDato2, valor);
            break;
        case 6:
            ResolverVariableVBS(vista, r.strNombre, r.strDato1, valor);
            break;
        default:
            break;
    }
    return valor;
}

// A new formatting object for each value; when none can be made the value stays as it is. An
// error that Convertir raises is not caught: the elaboration ends with it.
QString Formatear(CQNEditorView& vista, const QString& valor, const QString& patron) {
    if (patron.isEmpty() || valor.size() >= kLargoMaximoFormato) return valor;
    const oleaut::DispatchPtr formato = CSesionVariables::CrearFormato(vista);
    if (!formato) return valor;
    const QString resultado = oleaut::toBstr(
        formato->Invoke(automation::DISPID_Convertir, oleaut::DISPATCH_METHOD, {valor, patron}));
    return resultado.isEmpty() ? valor : resultado;
}

}  // namespace

void ResolverVariableQNVar(CQNEditorView& vista, quint32 nVariable, const QString& texto) {
    // The elaboration's connection, or one of this field's own when none is under way.
    std::optional<CConexionVariables> propia;
    CConexionVariables* pConexion = CSesionVariables::ConexionDe(vista);
    if (!pConexion) pConexion = &propia.emplace(vista);
    CConexionVariables& conexion = *pConexion;
    if (!conexion.HayConexion()) {
        QString valor;
        ResolverVariableSOL(vista, QString(), true, texto, QString(), valor);
        ReemplazarCampo(vista, valor);
        return;
    }
    std::optional<CRegistroVariable> registro;
    try {
        registro = LeerVariable(conexion, nVariable);
    } catch (const ado::DatabaseError& e) {
        const QString valor = ado::ErrorText(e);
        BitacoraSiempre("ResolverVariableQNVar: Error: %s. Source: %s", qUtf8Printable(valor),
                        qUtf8Printable(e.source()));
        conexion.Liberar();
        ReemplazarCampo(vista, valor);
        return;
    }
    if (!registro) {
        const QString valor = QStringLiteral("** Variable <%1> no existe en QNVars**")
                                  .arg(nVariable, 8, 16, QLatin1Char('0'));
        Bitacora("ResolverVariableQNVar: %s", qUtf8Printable(valor));
        ReemplazarCampo(vista, valor);
        return;
    }
    const QString valor = Formatear(vista, ValorPorTipo(vista, *registro), registro->strRadidar);
    Bitacora("ResolverVariableQNVar: <%s> <- '%s'", qUtf8Printable(registro->strNombre),
             qUtf8Printable(valor));
    vista.m_listaVariables.PonerValor(registro->strNombre, valor);
    ReemplazarCampo(vista, valor);
}
