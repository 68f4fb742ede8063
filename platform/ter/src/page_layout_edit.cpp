// Typing in the page view must not lay out the whole document again: an edit that stays inside
// the plain text of one section is made to that section's layout copy as well, which Qt lays out
// again from the edited paragraph on, and only the pages are counted again. Whatever a copy holds
// that is not a plain copy of its part of the body (the first paragraph's section format, the
// floats of frames, the number of pages in fields, pictures) or that Qt copies with references
// into its own document (tables, lists) sends the edit to a new layout instead.

#include "page_layout.h"
#include "paragraph_spacing.h"

#include "ter/constants.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>

namespace ter {

namespace {

// The paragraphs from the one holding `from` to the one holding `to` are plain text of the body:
// no table, frame or list, no header or footer paragraph.
bool plainParagraphs(const QTextDocument& document, int from, int to) {
    const QTextBlock last = document.findBlock(to);
    if (!last.isValid()) return false;
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        if (document.frameAt(block.position()) != document.rootFrame()) return false;
        if (block.textList()) return false;
        if (terdoc::paragraphAttributes(block.blockFormat()).placement != 0) return false;
        if (block == last) return true;
    }
    return false;
}

// Text that a copy does not show as the body does: the number of pages, which the copies show
// as the layout counted them, and pictures, whose images are resources of the document that the
// copy took when it was made.
bool differsInCopy(const QTextDocument& body, int from, int to) {
    for (QTextBlock block = body.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() >= to || fragment.position() + fragment.length() <= from)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() || format.intProperty(terdoc::kFieldKindProperty) ==
                                              static_cast<int>(terdoc::FieldKind::PageCount))
                return true;
        }
    }
    return false;
}

// The paragraph formats of the copy's paragraphs from..to as the body has them: a removal keeps
// the format of the paragraph where it starts, an inserted fragment brings its own.
void copyParagraphFormats(const QTextDocument& body, int firstBlock, QTextDocument& copy, int from,
                          int to) {
    const QTextBlock last = copy.findBlock(to);
    for (QTextBlock block = copy.findBlock(from); block.isValid(); block = block.next()) {
        const QTextBlock source = body.findBlockByNumber(firstBlock + block.blockNumber());
        QTextCursor cursor(block);
        if (block.blockFormat() != source.blockFormat())
            cursor.setBlockFormat(source.blockFormat());
        if (block.charFormat() != source.charFormat())
            cursor.setBlockCharFormat(source.charFormat());
        if (block == last) break;
    }
}

}  // namespace

// The body after the edit, the section's copy before it.
bool PageLayout::editFits(const QTextDocument& body, const Pages& pages, int position, int removed,
                          int added) const {
    const QTextDocument& copy = *pages.body;
    const int local = position - pages.qtStart;
    if (pages.framed || removed < 0 || added < 0) return false;
    if (local < copy.firstBlock().length()) return false;  // its first paragraph
    // Not the mark that ends the section's last paragraph.
    if (local + removed > pages.length - 1 || local + removed > copy.characterCount() - 1)
        return false;
    if (position + added > body.characterCount() - 1) return false;
    return plainParagraphs(copy, local, local + removed) &&
           plainParagraphs(body, position, position + added) &&
           !differsInCopy(body, position, position + added);
}

// The sections after the edited one begin where they began, moved by the edit.
bool PageLayout::startsFollow(const QTextDocument& body, size_t edited, int shift,
                              const std::vector<int>& firstBlocks) const {
    if (firstBlocks.size() != static_cast<size_t>(m_sectionCount)) return false;
    const int blockShift = body.blockCount() - m_bodyBlocks;
    for (size_t s = 0; s < m_sections.size(); ++s) {
        const Pages& pages = m_sections[s];
        const bool after = s > edited;
        const int firstBlock = firstBlocks[pages.firstSection];
        if (firstBlock != pages.firstBlock + (after ? blockShift : 0)) return false;
        if (after && body.findBlockByNumber(firstBlock).position() != pages.qtStart + shift)
            return false;
    }
    return true;
}

bool PageLayout::followEdit(const QTextDocument& body, int position, int removed, int added,
                            const std::vector<int>& firstBlocks) {
    if (m_pageCountShown) return false;
    const size_t edited = static_cast<size_t>(sectionIndexOf(position));
    Pages& pages = m_sections[edited];
    const int shift = added - removed;
    if (!editFits(body, pages, position, removed, added) ||
        !startsFollow(body, edited, shift, firstBlocks))
        return false;
    QTextDocument& copy = *pages.body;
    copy.setUndoRedoEnabled(false);
    const int local = position - pages.qtStart;
    const int before = copy.characterCount();
    QTextCursor cursor(&copy);
    cursor.beginEditBlock();
    cursor.setPosition(local);
    cursor.setPosition(local + removed, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (added > 0) {
        QTextCursor source(const_cast<QTextDocument*>(&body));
        source.setPosition(position);
        source.setPosition(position + added, QTextCursor::KeepAnchor);
        cursor.insertFragment(source.selection());
    }
    copyParagraphFormats(body, pages.firstBlock, copy, local, local + added);
    addUpSpacing(copy, copy.findBlock(local), copy.findBlock(local + added).next());
    cursor.endEditBlock();
    if (copy.characterCount() != before + shift) return false;
    pages.length += shift;
    for (size_t s = edited + 1; s < m_sections.size(); ++s) {
        m_sections[s].qtStart += shift;
        m_sections[s].firstBlock = firstBlocks[m_sections[s].firstSection];
    }
    m_bodyBlocks = body.blockCount();
    paginate();
    m_notes.clear();
    collectNotes(body);
    return true;
}

}  // namespace ter
