#include "sections.h"

#include "control_document.h"
#include "window.h"

#include "ter/constants.h"
#include "terdoc/properties.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ter {

namespace {

int idOf(const QTextBlock& block) {
    return block.blockFormat().intProperty(kSectionIdProperty);
}

bool beginsSection(const QTextBlock& block) {
    const int id = idOf(block);
    return id != 0 && (!block.previous().isValid() || idOf(block.previous()) != id);
}

void setBlockFormatIfChanged(QTextBlock block, const QTextBlockFormat& format) {
    if (block.blockFormat() == format) return;
    QTextCursor(block).setBlockFormat(format);
}

}  // namespace

std::vector<Section> sectionsOf(const ControlDocument& document) {
    const PageSetup& first = document.firstPage();
    std::vector<Section> sections{{0, 0, first}};
    const QTextDocument& body = *document.body();
    for (QTextBlock block = body.begin().next(); block.isValid(); block = block.next()) {
        if (!beginsSection(block)) continue;
        PageSetup page = terdoc::pageSetupOf(block.blockFormat());
        page.facingPages = first.facingPages;  // a setting of the whole document
        sections.push_back({idOf(block), block.blockNumber(), page});
    }
    return sections;
}

std::vector<Section> sectionsOf(const TerWindow& window) {
    return sectionsOf(window.content());
}

int sectionCount(const ControlDocument& document) {
    return static_cast<int>(sectionsOf(document).size());
}

int sectionOfBlock(const std::vector<Section>& sections, int blockNumber) {
    int section = 0;
    while (section + 1 < static_cast<int>(sections.size()) &&
           sections[section + 1].firstBlock <= blockNumber)
        ++section;
    return section;
}

int currentSection(TerWindow& window) {
    if (window.target() != Target::Body) return window.editedSection();
    const QTextBlock block = window.body()->findBlock(window.cursor().position());
    return sectionOfBlock(sectionsOf(window), block.blockNumber());
}

int resolveSection(TerWindow& window, int section) {
    if (section == -1 || section == kAllSections) return currentSection(window);
    return section >= 0 && section < sectionCount(window.content()) ? section : -1;
}

void setSectionPage(ControlDocument& document, int section, const PageSetup& page) {
    if (section == 0) {
        document.setFirstPage(page);
        return;
    }
    const std::vector<Section> sections = sectionsOf(document);
    QTextBlock block = document.body()->findBlockByNumber(sections.at(section).firstBlock);
    QTextBlockFormat format = block.blockFormat();
    terdoc::setPageSetup(format, page);
    setBlockFormatIfChanged(block, format);
}

void markSectionStart(QTextBlock block, int id, const terdoc::PageSetup& setup) {
    QTextBlockFormat format = block.blockFormat();
    terdoc::setPageSetup(format, setup);
    format.setProperty(terdoc::kSectionBreakProperty, true);
    format.setProperty(kSectionIdProperty, id);
    setBlockFormatIfChanged(block, format);
}

void markSectionBreaks(QTextDocument& body) {
    for (QTextBlock block = body.begin().next(); block.isValid(); block = block.next()) {
        const bool begins = beginsSection(block);
        if (begins == block.blockFormat().boolProperty(terdoc::kSectionBreakProperty)) continue;
        QTextBlockFormat format = block.blockFormat();
        if (begins)
            format.setProperty(terdoc::kSectionBreakProperty, true);
        else
            format.clearProperty(terdoc::kSectionBreakProperty);
        QTextCursor(block).setBlockFormat(format);
    }
}

}  // namespace ter
