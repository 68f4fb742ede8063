#include "motor/resolver_variable_sql.h"

#include "app/bitacora.h"
#include "dialogs/escoger_opciones_dlg.h"
#include "document/conexiones.h"
#include "framework/interaction.h"
#include "motor/sesion_variables.h"
#include "oleaut/convert.h"
#include "templates/blancos.h"
#include "templates/lista_variables.h"
#include "view/QNEditorView.h"
#include "view/documento_vista.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace {

// A value that brings back its own reference would be replaced for ever.
constexpr int kMaximoReemplazos = 1000;
// Long columns are read in pieces of this many characters.
constexpr long kTamanoTrozo = 1024;

// Whether position `nPos` stands inside a quoted literal: the quotes before it, doubled ones
// included, are odd in number.
bool DentroDeLiteral(const QString& texto, qsizetype nPos) {
    return texto.left(nPos).count(u'\'') % 2 == 1;
}

// Nothing, a number or a list of numbers: outside a literal they cannot change the statement,
// and the places where a parameter may not stand (a list after IN, a row limit) keep working.
bool EsSeguroFueraDeLiteral(const QString& valor) {
    static const QRegularExpression kNumeros(
        QStringLiteral(R"(^\s*([-+]?[0-9]+(\.[0-9]+)?\s*(,\s*[-+]?[0-9]+(\.[0-9]+)?\s*)*)?$)"));
    return kNumeros.match(valor).hasMatch();
}

QString TextoColumna(const ado::Field& campo) {
    if (campo.Attributes() & ado::adFldLong) {
        QString texto;
        for (oleaut::Variant trozo = campo.GetChunk(kTamanoTrozo);
             !trozo.isNull() && !trozo.isEmpty(); trozo = campo.GetChunk(kTamanoTrozo))
            texto += oleaut::toBstr(trozo);
        return texto;
    }
    const oleaut::Variant v = campo.Value();
    return v.isNull() || v.isEmpty() ? QString() : oleaut::toBstr(v);
}

// The columns of the current row joined by one blank; empty columns add nothing and every
// column loses its trailing blanks.
QString TextoFila(const ado::Recordset& rs) {
    QString fila;
    for (long i = 0; i < rs.FieldCount(); ++i) {
        if (!fila.isEmpty()) fila += u' ';
        fila = campos::QuitarBlancosFinales(fila + TextoColumna(rs.Fields(i)));
    }
    return fila;
}

ado::Recordset Abrir(const ado::Connection& conexion, const CConsultaSQL& consulta) {
    if (consulta.parametros.empty()) return AbrirConsulta(conexion, consulta.strTexto);
    ado::Command comando;
    comando.SetActiveConnection(conexion);
    comando.SetCommandText(consulta.strTexto);
    for (std::size_t i = 0; i < consulta.parametros.size(); ++i)
        comando.GetParameters().Append(ado::Command::CreateParameter(
            QStringLiteral("p%1").arg(i), ado::adVarWChar, ado::adParamInput,
            static_cast<long>(oleaut::toBstr(consulta.parametros[i]).size()),
            consulta.parametros[i]));
    ado::Recordset rs;
    rs.Open(comando, ado::adOpenKeyset, ado::adLockBatchOptimistic);
    return rs;
}

QString Elegir(CQNEditorView& vista, const QString& strNota, const QStringList& filas) {
    vista.ActivarVentana();
    QStringList elegidas;
    CEscogerOpcionesDlg dlg;
    dlg.m_strPregunta = strNota;
    dlg.m_pOpciones = &filas;
    dlg.m_pSeleccion = &elegidas;
    if (dlg.DoModal() != framework::IDOK) return QString();
    return elegidas.join(QStringLiteral(", "));
}

QString Consultar(CQNEditorView& vista, CConexionVariables& conexion, const QString& strSQL,
                  bool bMultiple, const QString& strNota) {
    const ado::Connection& cn = conexion.Abierta();
    Bitacora("ResolverVariableSQL: Antes de reemplazar SQL:\r\n%s", qUtf8Printable(strSQL));
    const CConsultaSQL consulta = ReemplazarVariablesSQL(strSQL, vista.m_listaVariables);
    Bitacora("ResolverVariableSQL: Después de reemplazar SQL:\r\n%s",
             qUtf8Printable(consulta.strTexto));
    ado::Recordset rs = Abrir(cn, consulta);
    QString valor;
    if (rs.adoEOF()) {
        Bitacora("ResolverVariableSQL: NO HAY DATOS RESULTANTES");
    } else if (!bMultiple) {
        valor = TextoFila(rs);
    } else {
        QStringList filas;
        for (; !rs.adoEOF(); rs.MoveNext()) filas.prepend(TextoFila(rs));
        valor = Elegir(vista, strNota, filas);
    }
    rs.Close();
    return valor;
}

}  // namespace

CConsultaSQL ReemplazarVariablesSQL(const QString& strSQL, const CListaVariables& lista) {
    CConsultaSQL consulta{campos::QuitarBlancos(strSQL), {}};
    QString& texto = consulta.strTexto;
    for (int n = 0; n < kMaximoReemplazos; ++n) {
        const qsizetype inicio = texto.indexOf(u'%');
        if (inicio < 0) break;
        const qsizetype fin = texto.indexOf(u'%', inicio + 1);
        if (fin < 0) break;
        const QString nombre = campos::QuitarBlancos(texto.mid(inicio + 1, fin - inicio - 1));
        QString valor = lista.ObtenerValor(nombre);
        if (DentroDeLiteral(texto, inicio)) {
            valor.replace(u'\'', QStringLiteral("''"));
        } else if (!EsSeguroFueraDeLiteral(valor)) {
            // Outside a literal any other value would be read as SQL: it goes as data. The markers
            // before this one are all earlier in the text, so the order holds.
            consulta.parametros.emplace_back(valor);
            valor = QStringLiteral("?");
        }
        texto.replace(inicio, fin - inicio + 1, valor);
    }
    return consulta;
}

void ResolverVariableSQL(CQNEditorView& vista, const QString& strNombre, const QString& strSQL,
                         bool bMultiple, const QString& strNota, QString& strValor) {
    strValor.clear();
    if (strSQL.isEmpty()) {
        strValor = QStringLiteral("Variable <%1> contiene un estatuto SQL vacío").arg(strNombre);
        Bitacora("ResolverVariableSQL: %s", qUtf8Printable(strValor));
        return;
    }
    // The elaboration's data connection, or one of this field's own when none is under way.
    std::optional<CConexionVariables> propia;
    CConexionVariables* pConexion =
        CSesionVariables::ConexionDe(vista, CConexionVariables::Base::Datos);
    if (!pConexion) pConexion = &propia.emplace(vista, CConexionVariables::Base::Datos);
    try {
        strValor = Consultar(vista, *pConexion, strSQL, bMultiple, strNota);
    } catch (const ado::DatabaseError& e) {
        pConexion->Liberar();
        strValor = ado::ErrorText(e);
        BitacoraSiempre("ResolverVariableSQL: Error: %s. Source: %s", qUtf8Printable(strValor),
                        qUtf8Printable(e.source()));
    }
}
