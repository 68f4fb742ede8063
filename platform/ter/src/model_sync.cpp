#include "model_sync.h"

#include "section_headers.h"
#include "window.h"

#include "terdoc/formats.h"

#include <QTextBlock>
#include <QTextDocument>

namespace ter {

void takeFromModel(TerWindow& window) {
    QTextDocument& body = *window.body();
    window.content().setFirstPage(terdoc::pageSetupOf(body.begin().blockFormat()));
    takeHeadersFooters(window);
    // The control keeps bookmarks as places that follow the text.
    window.bookmarks().clear();
    for (const terdoc::Bookmark& mark : window.model().bookmarks()) {
        QTextCursor place(&body);
        place.setPosition(std::min(mark.start, body.characterCount() - 1));
        window.bookmarks().add(mark.name, place);
        window.model().removeBookmark(mark.name);
    }
    window.invalidate();
}

void putIntoModel(TerWindow& window) {
    QTextDocument& body = *window.body();
    QTextCursor first(body.begin());
    first.beginEditBlock();  // one undo step
    QTextBlockFormat format = body.begin().blockFormat();
    PageSetup setup = window.content().firstPage();
    if (setup.firstPageNumber == 1) setup.firstPageNumber = 0;  // the first section's usual start
    terdoc::setPageSetup(format, setup);
    first.setBlockFormat(format);
    for (const Bookmark& mark : window.bookmarks())
        window.model().addBookmark(mark.name, mark.cursor.position(), mark.cursor.position());
    putHeadersFooters(window.content());
    first.endEditBlock();
}

void removeFromModel(TerWindow& window) {
    for (const Bookmark& mark : window.bookmarks()) window.model().removeBookmark(mark.name);
    QTextCursor block(window.body());
    block.beginEditBlock();
    removeHeadersFooters(window.content());
    block.endEditBlock();
}

int undoSteps(const TerWindow& window) {
    return window.body()->availableUndoSteps();
}

void forgetStepsSince(TerWindow& window, int steps) {
    QTextDocument& body = *window.body();
    // Each undo takes back one edit block, which counts as many steps as it made changes.
    const bool added = body.availableUndoSteps() > steps;
    while (body.availableUndoSteps() > steps) body.undo();
    if (added) body.clearUndoRedoStacks(QTextDocument::RedoStack);
}

}  // namespace ter
