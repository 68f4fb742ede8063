#pragma once
// The elaboration of a template: every template field of the body and of every page header and
// footer resolved by its kind and replaced by its value, deferred fields one step nearer, and
// the document left modified with header and footer editing off and the caret at the start.
// Callers clear the document's template flag first; the elaboration sets it again when a
// deferred field remains.

#include <QString>

class CQNEditorView;

// The whole elaboration of the view's document.
void ResolverPlantilla(CQNEditorView& vista);

// A built-in field ("CMP"), the field at the caret: its value written in its place.
void ResolverCampo(CQNEditorView& vista, const QString& nombre, const QString& texto);

// Replaces the field at the caret by a text that takes the field's character format.
void ReemplazarCampo(CQNEditorView& vista, const QString& texto);
