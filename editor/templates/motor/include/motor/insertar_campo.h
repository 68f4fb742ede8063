#pragma once
// The command "&Campo...": a template author puts a field at the caret. The place is checked
// (protected text, a field at or just before the caret), the field dialog offers what may be
// inserted, and the choice is written as the template engine reads it back: a QNVars variable,
// a built-in field, a prompt field or a whole conditional-section skeleton.

#include "base/windows_types.h"

#include <QString>

class CQNEditorView;

// The most characters that a field text written here may have.
inline constexpr int kLargoMaximoTextoInsertado = 99;

// The command's handler.
void OnInsertarCampo(CQNEditorView& vista);
// The command's rule: enabled while the document is a template and is not read-only.
BOOL PuedeInsertarCampo(const CQNEditorView& vista);

// Writes one field at the caret, named "%s:%08X" (prefix, number), with the text "<%s%s>"
// (display name, options), and leaves the caret after it.
void InsertarCampo(CQNEditorView& vista, const QString& strNombre, const QString& strPrefijo,
                   int nNumero, const QString& strOpciones);
// Asks for the prompt and writes the prompt field; nothing for an empty prompt.
void InsertarCampoPedirTexto(CQNEditorView& vista, const QString& strOpciones);
// Asks for a question and its options and writes a new section's skeleton, numbered one above
// the highest section of the document. The options of the field dialog play no part in it.
void InsertarCampoCond(CQNEditorView& vista, const QString& strOpciones);
