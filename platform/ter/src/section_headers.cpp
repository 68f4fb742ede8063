#include "section_headers.h"

#include "control_document.h"
#include "page_layout.h"
#include "window.h"

#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <algorithm>
#include <set>

namespace ter {

namespace {

constexpr unsigned kPlacements[] = {kParaHeader, kParaFooter};

QTextBlockFormat withPlacement(QTextBlockFormat format, unsigned placement, unsigned variant) {
    terdoc::ParagraphAttributes a = terdoc::paragraphAttributes(format);
    a.placement = placement;
    a.variant = variant;
    terdoc::setParagraphAttributes(format, a);
    return format;
}

// A header or footer paragraph as its own document keeps it: no placement, no section.
QTextBlockFormat asMarginParagraph(const QTextBlockFormat& source) {
    QTextBlockFormat format = withPlacement(source, 0, terdoc::kHeaderDefault);
    terdoc::setPageSetup(format, terdoc::PageSetup{});
    format.clearProperty(terdoc::kSectionBreakProperty);
    format.clearProperty(kSectionIdProperty);
    return format;
}

void copyText(QTextCursor& into, const QTextBlock& block) {
    QTextCursor range(block);
    range.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    if (range.hasSelection()) into.insertFragment(range.selection());
}

// Removes a paragraph with its mark; the text's only paragraph stays, emptied, in the body.
void removeBlock(QTextDocument& body, const QTextBlock& block) {
    QTextCursor range(&body);
    if (block.next().isValid()) {
        range.setPosition(block.position());
        range.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
        const QTextBlock previous = block.previous();
        range.setPosition(previous.position() + previous.length() - 1);
        range.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
        range = QTextCursor(block);
        range.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        range.removeSelectedText();
        range.setBlockFormat(withPlacement(block.blockFormat(), 0, terdoc::kHeaderDefault));
        return;
    }
    range.removeSelectedText();
}

// A paragraph or a table of the root frame of a text, in the order they stand; the text frames
// placed on the page are the body's and are left out.
struct MarginItem {
    // A header's or footer's paragraph is followed through the edits before it by a cursor; the
    // others need none. A document's cursors are all visited at each of its edits, and the set
    // that holds them never shrinks, so one for every paragraph would slow every edit after.
    QTextBlock paragraph;
    QTextCursor start;
    QTextTable* table = nullptr;

    QTextBlock block() const { return start.isNull() ? paragraph : start.block(); }
    QTextBlock firstBlock() const {
        return table ? table->cellAt(0, 0).firstCursorPosition().block() : block();
    }
    terdoc::Placement placement() const {
        return table ? terdoc::placementOf(*table) : terdoc::placementOf(block());
    }
};

// A paragraph's start that stays there when text goes in at it: taking a table out puts a
// paragraph mark back where an empty paragraph before the table begins.
QTextCursor paragraphStart(const QTextBlock& block) {
    QTextCursor cursor(block);
    cursor.setKeepPositionOnInsert(true);
    return cursor;
}

std::vector<MarginItem> topLevelItems(const QTextDocument& text) {
    std::vector<MarginItem> items;
    for (auto it = text.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            items.push_back({QTextBlock(), QTextCursor(), table});
        } else if (!it.currentFrame()) {
            const QTextBlock block = it.currentBlock();
            const bool margin = terdoc::placementOf(block).placement != 0;
            items.push_back({block, margin ? paragraphStart(block) : QTextCursor(), nullptr});
        }
    }
    return items;
}

// The text of a table's cell, with the format of its first paragraph, into the empty cell `into`.
void copyCell(const QTextTableCell& from, QTextTableCell into) {
    into.setFormat(from.format());
    QTextCursor target = into.firstCursorPosition();
    const QTextCursor first = from.firstCursorPosition();
    target.setBlockFormat(first.blockFormat());
    target.setBlockCharFormat(first.blockCharFormat());
    QTextCursor range = first;
    range.setPosition(from.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    if (range.hasSelection()) target.insertFragment(range.selection());
}

// Puts a copy of `table` after the paragraph of `at`, whose text stays where it was; `at` goes to
// the empty paragraph that Qt keeps after every table. Made cell by cell: inside an edit block,
// a table that a fragment brings is not among the frames until the block ends.
QTextTable& insertTableAfter(QTextCursor& at, const QTextTable& table) {
    at.movePosition(QTextCursor::EndOfBlock);
    QTextTable& copy = *at.insertTable(table.rows(), table.columns(), table.format());
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.row() != r || cell.column() != c) continue;
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                copy.mergeCells(r, c, cell.rowSpan(), cell.columnSpan());
            copyCell(cell, copy.cellAt(r, c));
        }
    }
    at.setPosition(copy.lastPosition() + 1);
    return copy;
}

// Inserts a copy of `item` after `at`, marked with `where`, and leaves `at` at its end. After a
// table, `at` stands in the empty paragraph that follows it, which the next paragraph takes.
// Returns whether the item was a table.
bool insertMarked(QTextCursor& at, const MarginItem& item, terdoc::Placement where,
                  bool afterTable) {
    if (item.table) {
        terdoc::setPlacement(insertTableAfter(at, *item.table), where);
        return true;
    }
    const QTextBlock block = item.block();
    const QTextBlockFormat format =
        withPlacement(block.blockFormat(), where.placement, where.variant);
    if (afterTable) {
        at.setBlockFormat(format);
        at.setBlockCharFormat(block.charFormat());
    } else {
        at.insertBlock(format, block.charFormat());
    }
    copyText(at, block);
    return false;
}

// Fills the header and footer documents in order: each paragraph or table after those before it.
class MarginWriter {
public:
    void append(QTextDocument& target, const MarginItem& item) {
        QTextCursor into(&target);
        into.movePosition(QTextCursor::End);
        if (item.table) {
            // In a document that has nothing yet, after its one empty paragraph, as Qt wants.
            terdoc::setPlacement(insertTableAfter(into, *item.table), {});
            m_started.insert(&target);
            m_afterTable.insert(&target);
            return;
        }
        const QTextBlock block = item.block();
        // The document's one empty paragraph, or the one after its last table, takes it.
        const bool first = m_started.insert(&target).second;
        if (!first && m_afterTable.erase(&target) == 0) into.insertBlock();
        into.setBlockFormat(asMarginParagraph(block.blockFormat()));
        into.setBlockCharFormat(block.charFormat());
        copyText(into, block);
    }

private:
    std::set<QTextDocument*> m_started;
    std::set<QTextDocument*> m_afterTable;  // whose last paragraph is the one after a table
};

// Takes a table out of the text; the paragraphs before and after it stay as they were.
void removeTable(QTextDocument& text, QTextTable& table) {
    const QTextBlock before = table.cellAt(0, 0).firstCursorPosition().block().previous();
    const QTextBlock after = text.findBlock(table.lastPosition() + 1);
    const QTextBlockFormat beforeFormat = before.blockFormat();
    const QTextCharFormat beforeChars = before.charFormat();
    const QTextBlockFormat afterFormat = after.blockFormat();
    const QTextCharFormat afterChars = after.charFormat();
    QTextCursor range(&text);
    range.setPosition(table.firstPosition() - 1);
    range.setPosition(table.lastPosition() + 1, QTextCursor::KeepAnchor);
    range.removeSelectedText();  // which joins those two paragraphs, with the format of either
    range.insertBlock(afterFormat, afterChars);
    QTextCursor first(range.block().previous());
    first.setBlockFormat(beforeFormat);
    first.setBlockCharFormat(beforeChars);
}

void remove(QTextDocument& text, const MarginItem& item) {
    if (item.table)
        removeTable(text, *item.table);
    else
        removeBlock(text, item.block());
}

}  // namespace

QTextDocument* SectionHeaders::find(int sectionId, unsigned placement, unsigned variant) const {
    const auto it = m_documents.find({sectionId, placement, variant});
    return it == m_documents.end() ? nullptr : it->second.get();
}

QTextDocument& SectionHeaders::keep(int sectionId, unsigned placement, unsigned variant,
                                    std::unique_ptr<QTextDocument> document) {
    std::unique_ptr<QTextDocument>& kept = m_documents[{sectionId, placement, variant}];
    kept = std::move(document);
    return *kept;
}

QTextDocument* shownMargin(const ControlDocument& document, const std::vector<Section>& sections,
                           int section, unsigned placement, unsigned variant) {
    for (int s = section; s >= 0; --s)
        if (QTextDocument* own = document.ownMargin(sections.at(s).id, placement, variant))
            return own;
    return nullptr;
}

std::unique_ptr<PageLayout> makePageLayout(ControlDocument& document) {
    const std::vector<Section> sections = sectionsOf(document);
    std::vector<PageLayout::SectionInput> inputs(sections.size());
    for (size_t s = 0; s < sections.size(); ++s) {
        PageLayout::SectionInput& input = inputs[s];
        input.page = sections[s].page;
        input.firstBlock = sections[s].firstBlock;
        const double width = twipsToPixels(input.page.contentWidth());
        for (unsigned variant = 0; variant < terdoc::kHeaderVariantCount; ++variant) {
            for (const unsigned placement : kPlacements) {
                QTextDocument* shown =
                    shownMargin(document, sections, static_cast<int>(s), placement, variant);
                if (shown) shown->setTextWidth(width);
                (placement == kParaHeader ? input.headers : input.footers)[variant] = shown;
            }
        }
    }
    return std::make_unique<PageLayout>(*document.body(), inputs);
}

std::unique_ptr<PageLayout> makePageLayout(TerWindow& window) {
    return makePageLayout(window.content());
}

namespace {

void editMarginsOf(TerWindow& window, const std::vector<Section>& sections, int section,
                   unsigned variant) {
    ControlDocument& document = window.content();
    QTextDocument* edited[2] = {};
    for (int kind = 0; kind < 2; ++kind) {
        edited[kind] = shownMargin(document, sections, section, kPlacements[kind], variant);
        if (!edited[kind])
            edited[kind] = &document.makeMargin(sections[section].id, kPlacements[kind], variant);
    }
    window.editMargins(edited[0], edited[1], section);  // when they change, so does the layout
}

}  // namespace

void editMarginsOfPage(TerWindow& window, int page) {
    PageLayout& layout = window.layout();
    page = std::clamp(page, 0, layout.pageCount() - 1);
    const int section = layout.sectionOfPage(page);
    const unsigned variant = layout.variantOfPage(page);
    editMarginsOf(window, sectionsOf(window), section, variant);
}

std::vector<MarginDocument> marginDocuments(const ControlDocument& document) {
    const std::vector<Section> sections = sectionsOf(document);
    std::vector<MarginDocument> margins;
    for (int s = 0; s < static_cast<int>(sections.size()); ++s)
        for (unsigned variant = 0; variant < terdoc::kHeaderVariantCount; ++variant)
            for (const unsigned placement : kPlacements)
                if (QTextDocument* own = document.ownMargin(sections[s].id, placement, variant))
                    margins.push_back({own, s, placement, variant});
    return margins;
}

void editMargin(TerWindow& window, const MarginDocument& margin) {
    editMarginsOf(window, sectionsOf(window), margin.section, margin.variant);
    window.setTarget(margin.placement == kParaHeader ? Target::Header : Target::Footer);
}

void clearHeadersFooters(TerWindow& window) {
    window.editMargins(nullptr, nullptr, 0);
    window.content().clearMargins();
    window.invalidate();  // the layout pointed at the documents just gone
}

void takeHeadersFooters(TerWindow& window) {
    clearHeadersFooters(window);
    takeHeadersFooters(window.content());
}

void takeHeadersFooters(ControlDocument& document) {
    QTextDocument& body = *document.body();
    std::vector<terdoc::PageSetup> setups;
    std::vector<QTextCursor> firstBody;  // of each section
    std::vector<MarginItem> margins;
    MarginWriter writer;
    for (const MarginItem& item : topLevelItems(body)) {
        const QTextBlock block = item.firstBlock();
        if (terdoc::startsSection(block)) {
            setups.push_back(terdoc::pageSetupOf(block.blockFormat()));
            firstBody.emplace_back();
        }
        const terdoc::Placement where = item.placement();
        if (where.placement == 0) {
            if (firstBody.back().isNull()) firstBody.back() = QTextCursor(block);
            continue;
        }
        const int section = static_cast<int>(setups.size()) - 1;
        QTextDocument* target = document.ownMargin(section, where.placement, where.variant);
        if (!target) target = &document.makeMargin(section, where.placement, where.variant);
        writer.append(*target, item);
        margins.push_back(item);
    }
    for (auto it = margins.rbegin(); it != margins.rend(); ++it) remove(body, *it);
    // A section's set-up rode on its first paragraph, which may have been a header's.
    for (size_t s = 1; s < firstBody.size(); ++s)
        if (!firstBody[s].isNull())
            markSectionStart(firstBody[s].block(), static_cast<int>(s), setups[s]);
}

void putHeadersFooters(ControlDocument& document) {
    QTextDocument& body = *document.body();
    markSectionBreaks(body);
    const std::vector<Section> sections = sectionsOf(document);
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        QTextCursor at(body.findBlockByNumber(section->firstBlock));
        at.movePosition(QTextCursor::EndOfBlock);
        bool afterTable = false;
        for (const unsigned placement : kPlacements) {
            for (unsigned variant = 0; variant < terdoc::kHeaderVariantCount; ++variant) {
                const QTextDocument* source = document.ownMargin(section->id, placement, variant);
                if (!source || source->isEmpty()) continue;
                const terdoc::Placement where{placement, variant};
                for (const MarginItem& item : topLevelItems(*source))
                    afterTable = insertMarked(at, item, where, afterTable);
            }
        }
    }
}

void removeHeadersFooters(ControlDocument& document) {
    QTextDocument& body = *document.body();
    const std::vector<MarginItem> items = topLevelItems(body);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->placement().placement != 0) remove(body, *it);
}

}  // namespace ter
