#pragma once
// A variables-database field ("QNV"), the field at the caret, with its options block already
// cut off its text: its value written in its place.

#include <QString>

class CQNEditorView;

void ResolverVariableQNVar(CQNEditorView& vista, quint32 nVariable, const QString& texto);
