#pragma once
// Header and footer paragraphs live in the body, marked with their placement, at the start of
// their section: that is how the file formats carry them. A control that edits the page header
// and footer as documents of their own takes them out after reading and puts them back before
// writing.

class QTextDocument;

namespace terdoc {

class Document;

// Moves the first section's paragraphs of `placement` of every page (the default variant)
// (kParaHeader or kParaFooter) out of the body into `target`, whose content they replace. The
// section's page set-up stays in the body.
void extractPlacement(Document& document, unsigned placement, QTextDocument& target);

// Puts the paragraphs of `source` back at the start of the body, marked with `placement`.
// An empty `source` adds nothing.
void insertPlacement(Document& document, unsigned placement, const QTextDocument& source);

}  // namespace terdoc
