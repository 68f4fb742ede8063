#include "control_document.h"

#include "ter/constants.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

#include <QTextDocument>

namespace ter {

namespace {

std::unique_ptr<QTextDocument> marginLike(const QTextDocument& body) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(body.defaultFont());
    terdoc::registerObjectHandlers(*document);
    return document;
}

}  // namespace

ControlDocument::ControlDocument()
    : m_model(std::make_unique<terdoc::Document>()),
      m_body(&m_model->text()),
      m_header(marginLike(*m_body)),
      m_footer(marginLike(*m_body)) {
    m_body->clearUndoRedoStacks();  // a new document has nothing to undo
}

ControlDocument::~ControlDocument() = default;

QTextDocument* ControlDocument::ownMargin(int sectionId, unsigned placement,
                                          unsigned variant) const {
    if (sectionId == 0 && variant == terdoc::kHeaderDefault)
        return placement == kParaHeader ? defaultHeader() : defaultFooter();
    return m_sectionHeaders.find(sectionId, placement, variant);
}

QTextDocument& ControlDocument::makeMargin(int sectionId, unsigned placement, unsigned variant) {
    if (QTextDocument* own = m_sectionHeaders.find(sectionId, placement, variant)) return *own;
    QTextDocument& made = m_sectionHeaders.keep(sectionId, placement, variant, marginLike(*m_body));
    if (m_marginMade) m_marginMade(made);
    return made;
}

void ControlDocument::clearMargins() {
    m_sectionHeaders.clear();
    m_header->clear();
    m_footer->clear();
}

}  // namespace ter
