#include "notes_pane.h"

#include "document_notes.h"
#include "window.h"

#include "terdoc/objects.h"

#include <QTextBlock>
#include <QTextDocument>

namespace ter {

NotesPane::NotesPane(TerWindow& owner) : m_owner(owner) {
    setObjectName(QStringLiteral("notas"));
    setFocusPolicy(Qt::NoFocus);  // the keys stay with the text
    hide();
    // Many changes in a row (a bulk edit) make one refresh, once they are done.
    connect(owner.body(), &QTextDocument::contentsChanged, this, &NotesPane::scheduleRefresh);
}

void NotesPane::scheduleRefresh() {
    if (isHidden() || m_pending) return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &NotesPane::refresh, Qt::QueuedConnection);
}

void NotesPane::refresh() {
    m_pending = false;
    const bool footnotes = m_owner.footnotesShown();
    const bool endnotes = m_owner.endnotesShown();
    setVisible(footnotes || endnotes);
    clear();
    if (isHidden()) return;
    // Footnotes first, then endnotes, as the pages place them.
    for (const bool endnote : {false, true}) {
        if (!(endnote ? endnotes : footnotes)) continue;
        for (const NoteEntry& note : documentNotes(*m_owner.body())) {
            if (note.endnote == endnote) addItem(note.mark + QLatin1Char(' ') + note.text);
        }
    }
}

}  // namespace ter
