#include "document_notes.h"

#include "terdoc/objects.h"

#include <QTextBlock>
#include <QTextDocument>

namespace ter {

std::vector<NoteEntry> documentNotes(const QTextDocument& document) {
    std::vector<NoteEntry> notes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString superscript;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (const auto note = terdoc::footnoteOf(format)) {
                notes.push_back({fragment.position(), superscript, note->text, note->endnote});
                superscript.clear();
            } else {
                superscript = format.verticalAlignment() == QTextCharFormat::AlignSuperScript
                                  ? fragment.text()
                                  : QString();
            }
        }
    }
    return notes;
}

}  // namespace ter
