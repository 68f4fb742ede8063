#pragma once
// Variables of the kind "Consulta SQL": a query against the data database whose text may refer
// to other variables as %name%. A referenced value never changes the statement: inside a quoted
// literal its quotes are doubled; anywhere else it is sent as a parameter.

#include "oleaut/variant.h"

#include <QString>

#include <vector>

class CListaVariables;
class CQNEditorView;

// The statement with its references filled in, and the values of its parameters in order.
struct CConsultaSQL {
    QString strTexto;
    std::vector<oleaut::Variant> parametros;
};

CConsultaSQL ReemplazarVariablesSQL(const QString& strSQL, const CListaVariables& lista);

// The value of the variable `strNombre`: the columns of the first result row joined by blanks;
// for a multiple variable, the rows the user chose, joined by ", ". A database failure gives
// its error text as the value.
void ResolverVariableSQL(CQNEditorView& vista, const QString& strNombre, const QString& strSQL,
                         bool bMultiple, const QString& strNota, QString& strValor);
