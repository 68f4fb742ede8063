#include "model_sync.h"

#include "window.h"

#include "terdoc/formats.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace ter {

namespace {

unsigned placementOf(const QTextBlock& block) {
    return terdoc::paragraphAttributes(block.blockFormat()).placement;
}

terdoc::PageSetup toModel(const PageSetup& page) {
    terdoc::PageSetup setup;
    setup.width = page.width;
    setup.height = page.height;
    setup.landscape = page.orientation == DMORIENT_LANDSCAPE;
    setup.marginLeft = page.left;
    setup.marginRight = page.right;
    setup.marginTop = page.top;
    setup.marginBottom = page.bottom;
    setup.headerDistance = page.header;
    setup.footerDistance = page.footer;
    setup.firstPageNumber = page.firstPageNumber == 1 ? 0 : page.firstPageNumber;
    return setup;
}

PageSetup fromModel(const terdoc::PageSetup& setup) {
    PageSetup page;
    page.width = setup.width;
    page.height = setup.height;
    page.orientation = setup.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    page.left = setup.marginLeft;
    page.right = setup.marginRight;
    page.top = setup.marginTop;
    page.bottom = setup.marginBottom;
    page.header = setup.headerDistance;
    page.footer = setup.footerDistance;
    page.firstPageNumber = setup.firstPageNumber == 0 ? 1 : setup.firstPageNumber;
    return page;
}

// Moves the paragraphs of one placement out of the body into `target`.
void moveOut(QTextDocument& body, unsigned placement, QTextDocument& target) {
    target.clear();
    QTextCursor into(&target);
    bool first = true;
    for (QTextBlock block = body.begin(); block.isValid();) {
        const QTextBlock next = block.next();
        if (placementOf(block) == placement) {
            QTextCursor range(block);
            range.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            if (!first) into.insertBlock();
            QTextBlockFormat format = block.blockFormat();
            terdoc::ParagraphAttributes attributes = terdoc::paragraphAttributes(format);
            attributes.placement = 0;
            terdoc::setParagraphAttributes(format, attributes);
            into.setBlockFormat(format);
            into.insertFragment(range.selection());
            first = false;
            // The paragraph goes with its mark; the last one of the text keeps its mark.
            if (next.isValid()) {
                range.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            } else if (block.previous().isValid()) {
                range.setPosition(block.previous().position() + block.previous().length() - 1);
                range.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            }
            range.removeSelectedText();
            if (!next.isValid() && !block.previous().isValid()) {
                // The text's only paragraph stays, as an empty body paragraph.
                QTextBlockFormat empty = block.blockFormat();
                terdoc::ParagraphAttributes plain = terdoc::paragraphAttributes(empty);
                plain.placement = 0;
                terdoc::setParagraphAttributes(empty, plain);
                range.setBlockFormat(empty);
            }
        }
        block = next;
    }
}

void appendMarked(QTextDocument& body, const QTextDocument& source, unsigned placement) {
    if (source.isEmpty()) return;
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        QTextCursor end(&body);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        QTextBlockFormat format = block.blockFormat();
        terdoc::ParagraphAttributes attributes = terdoc::paragraphAttributes(format);
        attributes.placement = placement;
        terdoc::setParagraphAttributes(format, attributes);
        end.setBlockFormat(format);
        QTextCursor range(block);
        range.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        end.insertFragment(range.selection());
    }
}

}  // namespace

void takeFromModel(TerWindow& window) {
    QTextDocument& body = *window.body();
    window.page = fromModel(terdoc::pageSetupOf(body.begin().blockFormat()));
    moveOut(body, kParaHeader, *window.header());
    moveOut(body, kParaFooter, *window.footer());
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
    terdoc::setPageSetup(format, toModel(window.page));
    first.setBlockFormat(format);
    for (const Bookmark& mark : window.bookmarks)
        window.model().addBookmark(mark.name, mark.cursor.position(), mark.cursor.position());
    appendMarked(body, *window.header(), kParaHeader);
    appendMarked(body, *window.footer(), kParaFooter);
}

void removeFromModel(TerWindow& window) {
    QTextDocument& body = *window.body();
    for (const Bookmark& mark : window.bookmarks) window.model().removeBookmark(mark.name);
    for (QTextBlock block = body.lastBlock(); block.isValid() && placementOf(block) != 0;) {
        const QTextBlock previous = block.previous();
        QTextCursor range(&body);
        range.setPosition(previous.position() + previous.length() - 1);
        range.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        range.removeSelectedText();
        block = previous;
    }
}

}  // namespace ter
