#pragma once
// Conditional sections: a start marker with the section's question, one option marker before
// each alternative passage and an end marker. Resolving a section offers its options, keeps the
// passages chosen and removes the others with everything in them, markers included.

#include "base/windows_types.h"

#include <QString>
#include <QStringList>

class CQNEditorView;

// The section whose marker is at the caret. A marker other than a start marker, met outside its
// section, is only removed. FALSE when the marker could not be removed (read-only or protected
// text): nothing else was done, and the walk must not meet it again.
BOOL ResolverCondicional(CQNEditorView& vista, const QString& nombre, const QString& texto);

// Offers the options of section `nSeccion`; `elegidas` gets the chosen ones (empty when there
// are none or the dialog was cancelled). Whether the dialog ended with OK.
bool ElegirOpciones(CQNEditorView& vista, int nSeccion, const QString& textoInicio,
                    QStringList& elegidas);

// The question of a section and the texts of its option markers in document order.
void ObtenerOpciones(CQNEditorView& vista, int nSeccion, const QString& textoInicio,
                     QString& pregunta, QStringList& opciones);

// Puts the caret on the first (nModo 0) or next (nModo 2) marker of section `nSeccion`. Section
// 0 (a start marker without a number) finds the next option or end marker at the same nesting
// level, passing over whole nested sections.
bool BuscarMarcaCondicional(CQNEditorView& vista, int nSeccion, int nModo);

// The option text of the marker at the caret.
void ObtenerTextoOpcion(CQNEditorView& vista, QString& opcion);
