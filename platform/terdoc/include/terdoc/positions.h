#pragma once
// Positions as the control counts them. A field takes name length + text length + 2 positions,
// so that the engine's arithmetic over a field's extent selects exactly that field; every other
// character, paragraph ends included, takes one.

class QTextDocument;

namespace terdoc {

// The control's position of a document position.
int toControlPosition(const QTextDocument& document, int position);
// The document position of a control position; a position inside a field gives the field's
// own position.
int toDocumentPosition(const QTextDocument& document, int controlPosition);
// The control's length of the whole text.
int controlLength(const QTextDocument& document);

}  // namespace terdoc
