#pragma once
// The headers and footers of the sections. The first section's header and footer of every page are
// the window's own header() and footer() documents, which every editing path of the control uses;
// each other one (of a later section, of first pages, of even pages) is a document of its own, made
// when a file brings it or when it is first edited, and kept by section id, kind and variant, so
// that it stays with its section while the text changes. A section without one of its own shows
// the one of the section before it, as RTF has it.

#include "sections.h"

#include <QTextDocument>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace ter {

class PageLayout;
class TerWindow;

class SectionHeaders {
public:
    // placement: kParaHeader or kParaFooter; variant: terdoc::HeaderVariant.
    QTextDocument* find(int sectionId, unsigned placement, unsigned variant) const;
    QTextDocument& make(TerWindow& window, int sectionId, unsigned placement, unsigned variant);
    void clear() { m_documents.clear(); }

    // Which header or footer the header and footer editing works on.
    int editedSection() const { return m_editedSection; }
    unsigned editedVariant() const { return m_editedVariant; }
    void setEdited(int section, unsigned variant) {
        m_editedSection = section;
        m_editedVariant = variant;
    }

    template <typename Use>
    void forEach(Use use) const {
        for (const auto& [key, document] : m_documents)
            use(std::get<0>(key), std::get<1>(key), std::get<2>(key), *document);
    }

private:
    std::map<std::tuple<int, unsigned, unsigned>, std::unique_ptr<QTextDocument>> m_documents;
    int m_editedSection = 0;
    unsigned m_editedVariant = 0;
};

// The document that pages of `section` show for a kind and variant: its own, or the nearest
// earlier section's; nullptr when none has one. The first section's default is always the window's.
QTextDocument* shownMargin(TerWindow& window, const std::vector<Section>& sections, int section,
                           unsigned placement, unsigned variant);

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
std::vector<MarginDocument> marginDocuments(TerWindow& window);
// The header and footer editing works on `margin` and on its counterpart of the same section and
// kind of page, and the caret is in `margin`'s document (not yet placed).
void editMargin(TerWindow& window, const MarginDocument& margin);
// Back to the first section's default header and footer only, emptied.
void clearHeadersFooters(TerWindow& window);

// After a read: every header and footer paragraph leaves the body for its document.
void takeHeadersFooters(TerWindow& window);
// Before a write: every header and footer goes into the body as marked paragraphs right after the
// first paragraph of its section; removeHeadersFooters takes them out again.
void putHeadersFooters(TerWindow& window);
void removeHeadersFooters(TerWindow& window);

// The pages of the window's body by section, with the header and footer each page shows.
std::unique_ptr<PageLayout> makePageLayout(TerWindow& window);

}  // namespace ter
