#pragma once
// The headers and footers of the sections. The first section's header and footer of every page are
// the document's default ones, which every editing path of the control uses; each other one (of a
// later section, of first pages, of even pages) is a document of its own, made when a file brings
// it or when it is first edited, and kept by section id, kind and variant, so that it stays with
// its section while the text changes. A section without one of its own shows the one of the section
// before it, as RTF has it.

#include "sections.h"

#include <QTextDocument>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace ter {

class ControlDocument;
class PageLayout;
class TerWindow;

class SectionHeaders {
public:
    // placement: kParaHeader or kParaFooter; variant: terdoc::HeaderVariant.
    QTextDocument* find(int sectionId, unsigned placement, unsigned variant) const;
    QTextDocument& keep(int sectionId, unsigned placement, unsigned variant,
                        std::unique_ptr<QTextDocument> document);
    void clear() { m_documents.clear(); }

private:
    std::map<std::tuple<int, unsigned, unsigned>, std::unique_ptr<QTextDocument>> m_documents;
};

// The document that pages of `section` show for a kind and variant: its own, or the nearest
// earlier section's; nullptr when none has one. The first section's default is always the
// document's own.
QTextDocument* shownMargin(const ControlDocument& document, const std::vector<Section>& sections,
                           int section, unsigned placement, unsigned variant);

// The header and footer editing works on those that a page shows; a page that shows none of a
// kind gets one of its own section and kind of page to edit.
void editMarginsOfPage(TerWindow& window, int page);

// A header or footer document of a section.
struct MarginDocument {
    QTextDocument* document = nullptr;
    int section = 0;  // its index
    unsigned placement = 0;
    unsigned variant = 0;
};
// Every header and footer the sections have, in one fixed order: the first section's default
// header and footer, then section by section and variant by variant, header before footer.
// Those kept for a section that is gone are left out: no page shows them and no file keeps them.
std::vector<MarginDocument> marginDocuments(const ControlDocument& document);
// The header and footer editing works on `margin` and on its counterpart of the same section and
// kind of page, and the caret is in `margin`'s document (not yet placed).
void editMargin(TerWindow& window, const MarginDocument& margin);
// Back to the first section's default header and footer only, emptied.
void clearHeadersFooters(TerWindow& window);

// After a read: every header and footer paragraph leaves the body for its document, in place of
// those the window had.
void takeHeadersFooters(TerWindow& window);
void takeHeadersFooters(ControlDocument& document);  // into a document that has none
// Before a write: every header and footer goes into the body as marked paragraphs right after the
// first paragraph of its section; removeHeadersFooters takes them out again.
void putHeadersFooters(ControlDocument& document);
void removeHeadersFooters(ControlDocument& document);

// The pages of the body by section, with the header and footer each page shows.
std::unique_ptr<PageLayout> makePageLayout(ControlDocument& document);
std::unique_ptr<PageLayout> makePageLayout(TerWindow& window);  // of the window's document

}  // namespace ter
