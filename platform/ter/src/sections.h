#pragma once
// The document's sections as the control keeps them. The first section's page is the document's
// firstPage(); each later one begins at a body paragraph whose format carries the section's page
// set-up (as the document model keeps it) and a section id. Qt copies a paragraph's format into the
// paragraph that Enter splits off it, so a section begins where the id changes, not at every
// paragraph that carries one.

#include "page_setup.h"
#include "terdoc/document.h"

#include <QTextFormat>

#include <vector>

class QTextBlock;
class QTextDocument;

namespace ter {

class ControlDocument;
class TerWindow;

inline constexpr int kSectionIdProperty = QTextFormat::UserProperty + 900;

struct Section {
    int id = 0;          // the first section's is 0
    int firstBlock = 0;  // in the body
    PageSetup page;      // firstPageNumber 0 = numbering goes on
};

std::vector<Section> sectionsOf(const ControlDocument& document);
std::vector<Section> sectionsOf(const TerWindow& window);  // of the window's document
int sectionCount(const ControlDocument& document);
int sectionOfBlock(const std::vector<Section>& sections, int blockNumber);
// The section of the caret, or of the header or footer being edited.
int currentSection(TerWindow& window);
// A section from the number that the entry points take: 0 and up, or -1 and kAllSections for the
// current one. -1 when there is no such section.
int resolveSection(TerWindow& window, int section);
void setSectionPage(ControlDocument& document, int section, const PageSetup& page);

// A section begins at `block` with this id and set-up.
void markSectionStart(QTextBlock block, int id, const terdoc::PageSetup& setup);
// Before a write: the model's section break on exactly the paragraphs that begin a section.
void markSectionBreaks(QTextDocument& body);

}  // namespace ter
