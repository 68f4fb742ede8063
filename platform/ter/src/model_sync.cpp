#include "model_sync.h"

#include "section_headers.h"
#include "window.h"

#include "terdoc/formats.h"

#include <QTextBlock>
#include <QTextDocument>

namespace ter {

void takeFromModel(TerWindow& window) {
    QTextDocument& body = *window.body();
    window.page = fromModel(terdoc::pageSetupOf(body.begin().blockFormat()));
    if (window.page.firstPageNumber == 0) window.page.firstPageNumber = 1;
    takeHeadersFooters(window);
    // The control keeps bookmarks as places that follow the text.
    window.bookmarks.clear();
    for (const terdoc::Bookmark& mark : window.model().bookmarks()) {
        QTextCursor place(&body);
        place.setPosition(std::min(mark.start, body.characterCount() - 1));
        window.bookmarks.push_back({mark.name, place});
        window.model().removeBookmark(mark.name);
    }
    window.invalidate();
}

void putIntoModel(TerWindow& window) {
    QTextDocument& body = *window.body();
    QTextCursor first(body.begin());
    QTextBlockFormat format = body.begin().blockFormat();
    terdoc::PageSetup setup = toModel(window.page);
    if (setup.firstPageNumber == 1) setup.firstPageNumber = 0;  // the first section's usual start
    terdoc::setPageSetup(format, setup);
    first.setBlockFormat(format);
    for (const Bookmark& mark : window.bookmarks)
        window.model().addBookmark(mark.name, mark.cursor.position(), mark.cursor.position());
    putHeadersFooters(window);
}

void removeFromModel(TerWindow& window) {
    for (const Bookmark& mark : window.bookmarks) window.model().removeBookmark(mark.name);
    removeHeadersFooters(window);
}

}  // namespace ter
