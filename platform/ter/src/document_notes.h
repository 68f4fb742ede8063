#pragma once
// The footnotes and endnotes of a document, as the views list them and the pages place them.

#include <QString>

#include <vector>

class QTextDocument;

namespace ter {

struct NoteEntry {
    int position = 0;  // of the note's anchor, in the document
    QString mark;      // the superscript text just before the anchor
    QString text;
    bool endnote = false;
};
// The notes of a document in the order of their marks.
std::vector<NoteEntry> documentNotes(const QTextDocument& document);

}  // namespace ter
