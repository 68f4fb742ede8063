#pragma once
// The control's document, which needs no window: the body with what the file formats keep (the
// model), the first section's default page header and footer, the first section's page set-up
// (each later section keeps its own on its first paragraph, sections.h) and the other headers and
// footers. The pages and the sections are built from it alone; the window edits and shows it.

#include "page_setup.h"
#include "section_headers.h"

#include "terdoc/document.h"

#include <functional>
#include <memory>

class QTextDocument;

namespace ter {

class ControlDocument {
public:
    ControlDocument();
    ~ControlDocument();
    ControlDocument(const ControlDocument&) = delete;
    ControlDocument& operator=(const ControlDocument&) = delete;

    terdoc::Document& model() { return *m_model; }
    const terdoc::Document& model() const { return *m_model; }
    QTextDocument* body() const { return m_body; }
    QTextDocument* defaultHeader() const { return m_header.get(); }
    QTextDocument* defaultFooter() const { return m_footer.get(); }

    const PageSetup& firstPage() const { return m_firstPage; }
    void setFirstPage(const PageSetup& page) { m_firstPage = page; }

    // The header or footer that a section has of its own for a kind of page (placement:
    // kParaHeader or kParaFooter; variant: terdoc::HeaderVariant); nullptr when it has none.
    QTextDocument* ownMargin(int sectionId, unsigned placement, unsigned variant) const;
    // The one a section keeps, made empty when it has none yet.
    QTextDocument& makeMargin(int sectionId, unsigned placement, unsigned variant);
    // Back to the first section's default header and footer only, emptied.
    void clearMargins();
    // Whoever shows the document watches the headers and footers made later, too.
    void onMarginMade(std::function<void(QTextDocument&)> made) { m_marginMade = std::move(made); }

private:
    std::unique_ptr<terdoc::Document> m_model;
    QTextDocument* m_body;
    std::unique_ptr<QTextDocument> m_header;
    std::unique_ptr<QTextDocument> m_footer;
    PageSetup m_firstPage;
    SectionHeaders m_sectionHeaders;
    std::function<void(QTextDocument&)> m_marginMade;
};

}  // namespace ter
