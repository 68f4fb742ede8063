#pragma once
// The variable kinds that need no query: a choice from a list of values, a system value and a
// script run in the Script Control with the document's automation object as "QNEditor".

#include <QString>

class CQNEditorView;

// The options are the non-empty, trimmed lines of `strValores`; the value is the chosen ones,
// joined by ", " in the dialog's order; empty on a cancel.
void ResolverVariableLista(CQNEditorView& vista, const QString& strValores, const QString& strNota,
                           const QString& strTitulo, QString& strValor);

// 1 the time, 2 the date and time, 3 the user's name; any other code leaves the value as passed.
void ResolverVariableSistema(const QString& strCodigo, QString& strValor);

// The value the script stored under the variable's own name with PonerValorVariable; a preset
// error text when it stored none, the script error's text when it failed.
void ResolverVariableVBS(CQNEditorView& vista, const QString& strNombre, const QString& strScript,
                         QString& strValor);
