// Tracked changes: insertions and deletions marked with their author and time.

#include "operations.h"
#include "runs.h"
#include "window.h"

#include "framework/interaction.h"
#include "ter/ter.h"
#include "terdoc/objects.h"

#include <QTextBlock>
#include <QTextDocument>

namespace ter {

namespace {

void clearMarks(QTextCursor& range) {
    if (!range.hasSelection()) return;
    forEachRun(range, [](QTextCharFormat& format) {
        const bool inserted = terdoc::revisionOf(format).kind == terdoc::RevisionKind::Insertion;
        terdoc::setRevision(format, {});
        if (inserted)
            format.setFontUnderline(false);
        else
            format.setFontStrikeOut(false);
        format.clearForeground();
    });
}

void resolve(TerWindow& window, const ChangeSpan& change, bool accept) {
    QTextCursor range(window.document());
    range.setPosition(change.start);
    range.setPosition(change.end, QTextCursor::KeepAnchor);
    const bool remove = change.insertion != accept;
    if (remove)
        range.removeSelectedText();
    else
        clearMarks(range);
}

}  // namespace

std::vector<ChangeSpan> trackedChanges(const QTextDocument& document) {
    std::vector<ChangeSpan> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const terdoc::RevisionKind kind = terdoc::revisionOf(format).kind;
            if (kind == terdoc::RevisionKind::None) continue;
            const bool inserted = kind == terdoc::RevisionKind::Insertion;
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (!changes.empty() && changes.back().end == start &&
                changes.back().insertion == inserted) {
                changes.back().end = end;
            } else {
                changes.push_back({start, end, inserted});
            }
        }
    }
    return changes;
}

const ChangeSpan* changeAtCaret(TerWindow& window, std::vector<ChangeSpan>& changes) {
    const QTextCursor cursor = window.cursor();
    const int position = cursor.hasSelection() ? cursor.selectionStart() : cursor.position();
    for (const ChangeSpan& change : changes) {
        if (position >= change.start && position < change.end) return &change;
    }
    return nullptr;
}

bool resolveChangeAtCaret(TerWindow& window, bool accept) {
    std::vector<ChangeSpan> changes = trackedChanges(*window.document());
    const ChangeSpan* change = changeAtCaret(window, changes);
    if (!change) return false;
    resolve(window, *change, accept);
    return true;
}

bool resolveAllChanges(TerWindow& window, bool accept) {
    const int question = accept ? MSG_ACCEPT_ALL_CONFIRM : MSG_REJECT_ALL_CONFIRM;
    if (framework::AfxMessageBox(window.message(question),
                                 framework::MB_YESNO | framework::MB_ICONQUESTION) !=
        framework::IDYES)
        return false;
    std::vector<ChangeSpan> changes = trackedChanges(*window.document());
    QTextCursor edit(window.document());
    edit.beginEditBlock();
    // From the end, so that the positions of the changes not yet resolved hold.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) resolve(window, *it, accept);
    edit.endEditBlock();
    const int total = accept ? MSG_ACCEPTED_TOTAL : MSG_REJECTED_TOTAL;
    framework::AfxMessageBox(window.message(total) + QString::number(changes.size()),
                             framework::MB_OK | framework::MB_ICONINFORMATION);
    return true;
}

bool goToChange(TerWindow& window, bool forward) {
    const std::vector<ChangeSpan> changes = trackedChanges(*window.document());
    const QTextCursor cursor = window.cursor();
    const ChangeSpan* found = nullptr;
    if (forward) {
        const int from = cursor.hasSelection() ? cursor.selectionEnd() : cursor.position();
        for (const ChangeSpan& change : changes) {
            if (change.start >= from) {
                found = &change;
                break;
            }
        }
    } else {
        const int before = cursor.hasSelection() ? cursor.selectionStart() : cursor.position();
        for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
            if (it->start < before) {
                found = &*it;
                break;
            }
        }
    }
    if (!found) {
        framework::AfxMessageBox(window.message(MSG_NO_MORE_CHANGES),
                                 framework::MB_OK | framework::MB_ICONINFORMATION);
        return false;
    }
    QTextCursor select(window.document());
    select.setPosition(found->start);
    select.setPosition(found->end, QTextCursor::KeepAnchor);
    window.setCursor(select);
    return true;
}

BOOL TerGoToChange(HWND hwnd, BOOL forward, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !goToChange(*window, forward)) return FALSE;
    if (repaint) window->repaintNow();
    return TRUE;
}

}  // namespace ter
