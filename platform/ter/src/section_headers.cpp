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
    std::vector<QTextBlock> margins;
    std::set<QTextDocument*> started;
    for (QTextBlock block = body.begin(); block.isValid(); block = block.next()) {
        if (terdoc::startsSection(block)) {
            setups.push_back(terdoc::pageSetupOf(block.blockFormat()));
            firstBody.emplace_back();
        }
        const terdoc::ParagraphAttributes a = terdoc::paragraphAttributes(block.blockFormat());
        if (a.placement == 0) {
            if (firstBody.back().isNull()) firstBody.back() = QTextCursor(block);
            continue;
        }
        const int section = static_cast<int>(setups.size()) - 1;
        QTextDocument* target = document.ownMargin(section, a.placement, a.variant);
        if (!target) target = &document.makeMargin(section, a.placement, a.variant);
        QTextCursor into(target);
        into.movePosition(QTextCursor::End);
        if (!started.insert(target).second) into.insertBlock();
        into.setBlockFormat(asMarginParagraph(block.blockFormat()));
        into.setBlockCharFormat(block.charFormat());
        copyText(into, block);
        margins.push_back(block);
    }
    for (auto it = margins.rbegin(); it != margins.rend(); ++it) removeBlock(body, *it);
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
        for (const unsigned placement : kPlacements) {
            for (unsigned variant = 0; variant < terdoc::kHeaderVariantCount; ++variant) {
                const QTextDocument* source = document.ownMargin(section->id, placement, variant);
                if (!source || source->isEmpty()) continue;
                for (QTextBlock block = source->begin(); block.isValid(); block = block.next()) {
                    at.insertBlock(withPlacement(block.blockFormat(), placement, variant),
                                   block.charFormat());
                    copyText(at, block);
                }
            }
        }
    }
}

void removeHeadersFooters(ControlDocument& document) {
    QTextDocument& body = *document.body();
    for (QTextBlock block = body.lastBlock(); block.isValid();) {
        const QTextBlock previous = block.previous();
        if (terdoc::paragraphAttributes(block.blockFormat()).placement != 0)
            removeBlock(body, block);
        block = previous;
    }
}

}  // namespace ter
