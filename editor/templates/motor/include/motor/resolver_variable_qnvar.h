#pragma once
// A variables-database field ("QNV"), the field at the caret, with its options block already
// cut off its text: the variable's row read from the QNVars database, its value obtained by its
// kind, formatted when it names a format, kept in the variables list and written in place of
// the field. Without a QNVars connection the user is asked for the value instead.
//
// An automation error of the formatting library is not caught: it ends the elaboration at this
// field and reaches whoever started it.

#include <QString>

class CQNEditorView;

void ResolverVariableQNVar(CQNEditorView& vista, quint32 nVariable, const QString& texto);
