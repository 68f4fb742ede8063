#pragma once
// The footnote view of the normal view: while it is on, a pane below the text lists the
// document's notes, each with its mark and its text; footnotes (command 722) and endnotes
// (command 778) are shown each by its own switch. The page view, the PDF and the printer put the
// notes at the foot of their page whatever the switches say.

#include <QListWidget>
#include <QString>

#include <vector>

class QTextDocument;

namespace ter {

class TerWindow;

class NotesPane : public QListWidget {
    Q_OBJECT
public:
    explicit NotesPane(TerWindow& owner);
    // Shown while a note view is on, with the notes it lists.
    void refresh();

private:
    void scheduleRefresh();

    TerWindow& m_owner;
    bool m_pending = false;
};

}  // namespace ter
