#include <QTextBlock>
#include <QTextList>
#include <algorithm>

#include "dttm.h"
#include "keywords.h"
#include "reader_impl.h"
#include "terdoc/properties.h"

namespace rtf {

using terdoc::ListKind;

namespace {

bool flagOn(const Token& token) {
    return !token.hasParam || token.param != 0;
}
int clampTwips(int value) {
    return std::clamp(value, -31680 * 4, 31680 * 4);
}

}  // namespace

QTextCharFormat Reader::charFormat(const CharProps& p) {
    if (m_formatValid && p == m_formatProps) return m_format;
    QTextCharFormat f;
    const auto font = m_fonts.find(p.font < 0 ? m_defaultFont : p.font);
    terdoc::setFontFace(f, font != m_fonts.end() && !font->second.name.isEmpty()
                               ? font->second.name
                               : QStringLiteral("Arial"));
    f.setFontPointSize(std::clamp(p.halfPoints, 2, 3276) / 2.0);
    if (p.bold) f.setFontWeight(QFont::Bold);
    if (p.italic) f.setFontItalic(true);
    if (p.underline) f.setFontUnderline(true);
    if (p.strike) f.setFontStrikeOut(true);
    terdoc::setScript(f, p.script);
    if (p.foreground > 0 && size_t(p.foreground) < m_colors.size() &&
        m_colors[p.foreground].isValid())
        f.setForeground(m_colors[p.foreground]);
    if (p.highlight > 0 && size_t(p.highlight) < m_colors.size() && m_colors[p.highlight].isValid())
        f.setBackground(m_colors[p.highlight]);
    if (p.ownBits) terdoc::setStyleBits(f, p.ownBits, true);
    if (p.revision) {
        const QString author =
            size_t(p.revisionAuthor) < m_authors.size() ? m_authors[p.revisionAuthor] : QString();
        terdoc::setRevision(f,
                            {terdoc::RevisionKind(p.revision), author, unpackTime(p.revisionTime)});
    }
    if (!p.href.isEmpty()) {
        f.setAnchor(true);
        f.setAnchorHref(p.href);
    }
    m_format = f;
    m_formatProps = p;
    m_formatValid = true;
    return f;
}

void Reader::insertText(const QString& text) {
    if (m_state.para.inTable)
        ensureTable();
    else if (m_table)
        endTable();
    m_cursor.insertText(text, charFormat(m_state.chars));
    m_blockHasContent = true;
}

void Reader::endParagraph() {
    if (m_state.destination == Destination::Footnote) {
        character(QLatin1Char('\n'));
        return;
    }
    if (m_state.destination != Destination::Body) return;
    if (m_state.para.inTable)
        ensureTable();
    else if (m_table)
        endTable();
    applyParagraph();
    m_cursor.insertBlock(QTextBlockFormat(), charFormat(m_state.chars));
    m_blockHasContent = false;
}

void Reader::applyParagraph() {
    const ParaProps& para = m_state.para;
    terdoc::ParagraphAttributes a = para.attributes;
    a.placement = m_state.placement;
    a.variant = m_state.placement ? m_state.variant : terdoc::kHeaderDefault;
    a.pageBreakBefore = a.pageBreakBefore || m_pageBreakPending;
    m_pageBreakPending = false;
    if (para.lineSpacing < 0) {
        a.exactSpacing = -para.lineSpacing;
    } else if (para.lineSpacing > 0) {
        if (para.lineMultiple)
            a.spacingPercent = std::clamp(para.lineSpacing * 100 / 240 - 100, 0, 1000);
        else
            a.minimumSpacing = para.lineSpacing;  // a positive \sl is a least height
    }
    if (a.list == ListKind::None && para.listNumberOverride) {
        const auto over = m_overrideList.find(para.listNumberOverride);
        const auto list =
            over == m_overrideList.end() ? m_listIsBullet.end() : m_listIsBullet.find(over->second);
        if (list != m_listIsBullet.end())
            a.list = list->second ? ListKind::Bullet : ListKind::Numbered;
    }
    const QTextBlock block = m_cursor.block();
    const int number = block.blockNumber();
    if (para.frame.set) {
        const bool sameFrame = m_lastFrameBlock == number - 1 && m_lastFrame == para.frame.geometry;
        a.frameId = sameFrame ? m_lastFrameId : m_document.addFrame(para.frame.geometry);
        m_lastFrameId = a.frameId;
        m_lastFrame = para.frame.geometry;
        m_lastFrameBlock = number;
    }
    QTextBlockFormat format;
    terdoc::setParagraphAttributes(format, a);
    if (number == 0 || m_sectionPending) {
        if (number != 0) format.setProperty(terdoc::kSectionBreakProperty, true);
        terdoc::setPageSetup(format, m_sectionSetup);
        m_sectionPending = false;
    }
    m_cursor.setBlockFormat(format);
    if (!m_blockHasContent) m_cursor.setBlockCharFormat(charFormat(m_state.chars));
    m_lists.place(block, a.list);
}

void Reader::startBodyPlacement(unsigned placement, unsigned variant) {
    if (m_table) endTable();
    if (m_blockHasContent) {
        // Header text met in the middle of a paragraph: the paragraph ends there.
        applyParagraph();
        m_cursor.insertBlock();
        m_blockHasContent = false;
    }
    m_state.destination = Destination::Body;
    m_state.placement = placement;
    m_state.variant = variant;
    m_state.ownsPlacement = true;
    m_state.para = ParaProps{};
}

void Reader::finishPlacement() {
    flushText();
    if (m_table) endTable();
    if (m_blockHasContent) {
        applyParagraph();
        m_cursor.insertBlock();
        m_blockHasContent = false;
    }
}

// \sect ends the paragraph it stands in; after a \par or a table it only ends the section, as the
// paragraph it would end holds nothing yet.
void Reader::endSection() {
    if (m_table && m_rowPending) endTable();
    if (m_blockHasContent || m_table || m_cursor.block().blockNumber() == 0) endParagraph();
    m_sectionPending = true;
}

void Reader::finishDocument() {
    flushText();
    if (m_table) endTable();
    applyParagraph();
}

bool Reader::charWord(int word, const Token& t) {
    CharProps& c = m_state.chars;
    switch (word) {
        case kw_plain: {
            const QString href = c.href;
            c = CharProps{};
            c.href = href;
            return true;
        }
        case kw_b:
            c.bold = flagOn(t);
            return true;
        case kw_i:
            c.italic = flagOn(t);
            return true;
        case kw_ul:
        case kw_uld:
        case kw_uldb:
        case kw_ulw:
        case kw_ulth:
        case kw_uldash:
            c.underline = flagOn(t);
            return true;
        case kw_ulnone:
            c.underline = false;
            return true;
        case kw_strike:
        case kw_striked:
            c.strike = flagOn(t);
            return true;
        case kw_super:
            c.script = terdoc::Script::Super;
            return true;
        case kw_sub:
            c.script = terdoc::Script::Sub;
            return true;
        case kw_nosupersub:
            c.script = terdoc::Script::Normal;
            return true;
        case kw_f:
            c.font = t.param;
            return true;
        case kw_fs:
            c.halfPoints = t.hasParam ? std::clamp(t.param, 2, 3276) : 24;
            return true;
        case kw_cf:
            c.foreground = t.param;
            return true;
        case kw_cb:
        case kw_highlight:
        case kw_chcbpat:
            c.highlight = t.param;
            return true;
        case kw_protect:
            c.ownBits = flagOn(t) ? (c.ownBits | terdoc::kStyleProtected)
                                  : (c.ownBits & ~terdoc::kStyleProtected);
            return true;
        case kw_qnsens:
            c.ownBits = flagOn(t) ? (c.ownBits | terdoc::kStyleSensitive)
                                  : (c.ownBits & ~terdoc::kStyleSensitive);
            return true;
        case kw_revised:
            c.revision = flagOn(t) ? 1 : 0;
            return true;
        case kw_deleted:
            c.revision = flagOn(t) ? 2 : 0;
            return true;
        case kw_revauth:
        case kw_revauthdel:
            c.revisionAuthor = std::max(0, t.param);
            return true;
        case kw_revdttm:
        case kw_revdttmdel:
            c.revisionTime = t.param;
            return true;
        default:
            return false;
    }
}

bool Reader::paraWord(int word, const Token& t) {
    ParaProps& p = m_state.para;
    terdoc::ParagraphAttributes& a = p.attributes;
    switch (word) {
        case kw_pard:
            p = ParaProps{};
            return true;
        case kw_ql:
            a.alignment = terdoc::kParaLeft;
            return true;
        case kw_qc:
            a.alignment = terdoc::kParaCentre;
            return true;
        case kw_qr:
            a.alignment = terdoc::kParaRight;
            return true;
        case kw_qj:
            a.alignment = terdoc::kParaJustify;
            return true;
        case kw_li:
            a.leftIndent = clampTwips(t.param);
            return true;
        case kw_ri:
            a.rightIndent = clampTwips(t.param);
            return true;
        case kw_fi:
            a.firstIndent = clampTwips(t.param);
            return true;
        case kw_sb:
            a.spaceBefore = std::clamp(t.param, 0, 31680);
            return true;
        case kw_sa:
            a.spaceAfter = std::clamp(t.param, 0, 31680);
            return true;
        case kw_sl:
            p.lineSpacing = clampTwips(t.param);
            return true;
        case kw_slmult:
            p.lineMultiple = flagOn(t);
            return true;
        case kw_brdrt:
        case kw_brdrb:
        case kw_brdrl:
        case kw_brdrr:
        case kw_box: {
            constexpr unsigned kFlags[] = {terdoc::kParaBorderTop, terdoc::kParaBorderBottom,
                                           terdoc::kParaBorderLeft, terdoc::kParaBorderRight,
                                           terdoc::kParaBorderAll};
            a.borders |= kFlags[word - kw_brdrt];
            p.lastBorder = kFlags[word - kw_brdrt];
            m_cellBorderSide = -1;
            return true;
        }
        case kw_brdrnone:
        case kw_brdrtbl:  // a cell's side as the table has it: these tables have none
        case kw_brdrnil:
            // The side just named has no border after all.
            if (m_cellBorderSide >= 0)
                m_cellDef.borders[m_cellBorderSide] = 0;
            else
                a.borders &= ~p.lastBorder;
            p.lastBorder = 0;
            return true;
        case kw_tqr:
            p.pendingTab = terdoc::TabKind::Right;
            return true;
        case kw_tqc:
            p.pendingTab = terdoc::TabKind::Centre;
            return true;
        case kw_tqdec:
            p.pendingTab = terdoc::TabKind::Decimal;
            return true;
        case kw_tx:
            if (a.tabs.size() < 64)
                a.tabs.append({std::clamp(t.param, 0, 31680 * 4), p.pendingTab});
            p.pendingTab = terdoc::TabKind::Left;
            return true;
        case kw_pagebb:
            a.pageBreakBefore = flagOn(t);
            return true;
        case kw_intbl:
            p.inTable = true;
            return true;
        case kw_itap:
            p.tableDepth = t.param;
            p.inTable = t.param > 0;
            return true;
        case kw_posx:
            p.frame.set = true;
            p.frame.geometry.x = clampTwips(t.param);
            return true;
        case kw_posy:
            p.frame.set = true;
            p.frame.geometry.y = clampTwips(t.param);
            return true;
        case kw_absw:
            p.frame.set = true;
            p.frame.geometry.width = clampTwips(t.param);
            return true;
        case kw_absh:
            p.frame.set = true;
            p.frame.geometry.height = clampTwips(t.param);
            return true;
        case kw_ls:
            if (m_state.destination == Destination::ListOverrideTable)
                m_overrideList[t.param] = m_listId;
            else
                p.listNumberOverride = t.param;
            return true;
        default:
            return false;
    }
}

bool Reader::sectionWord(int word, const Token& t) {
    struct SetupWord {
        int word;
        int terdoc::PageSetup::*member;
        bool document;  // a document default, which also starts the current section's set-up
    };
    static constexpr SetupWord kSetupWords[] = {
        {kw_pgwsxn, &terdoc::PageSetup::width, false},
        {kw_pghsxn, &terdoc::PageSetup::height, false},
        {kw_marglsxn, &terdoc::PageSetup::marginLeft, false},
        {kw_margrsxn, &terdoc::PageSetup::marginRight, false},
        {kw_margtsxn, &terdoc::PageSetup::marginTop, false},
        {kw_margbsxn, &terdoc::PageSetup::marginBottom, false},
        {kw_headery, &terdoc::PageSetup::headerDistance, false},
        {kw_footery, &terdoc::PageSetup::footerDistance, false},
        {kw_pgnstarts, &terdoc::PageSetup::firstPageNumber, false},
        {kw_paperw, &terdoc::PageSetup::width, true},
        {kw_paperh, &terdoc::PageSetup::height, true},
        {kw_margl, &terdoc::PageSetup::marginLeft, true},
        {kw_margr, &terdoc::PageSetup::marginRight, true},
        {kw_margt, &terdoc::PageSetup::marginTop, true},
        {kw_margb, &terdoc::PageSetup::marginBottom, true},
    };
    for (const SetupWord& s : kSetupWords) {
        if (s.word != word) continue;
        const int value = std::clamp(t.param, 0, 31680 * 4);
        m_sectionSetup.*s.member = value;
        if (s.document) m_documentSetup.*s.member = value;
        return true;
    }
    switch (word) {
        case kw_sectd:
            m_sectionSetup = m_documentSetup;
            return true;
        case kw_lndscpsxn:
            m_sectionSetup.landscape = true;
            return true;
        case kw_landscape:
            m_sectionSetup.landscape = m_documentSetup.landscape = true;
            return true;
        case kw_titlepg:
            m_sectionSetup.titlePage = true;
            return true;
        case kw_sbknone:
        case kw_sbkcol:
        case kw_sbkpage:
        case kw_sbkeven:
        case kw_sbkodd: {
            using terdoc::SectionBreak;
            constexpr SectionBreak kKinds[] = {SectionBreak::None, SectionBreak::Column,
                                               SectionBreak::Page, SectionBreak::Even,
                                               SectionBreak::Odd};
            m_sectionSetup.breakKind = kKinds[word - kw_sbknone];
            return true;
        }
        case kw_facingp:
            m_sectionSetup.facingPages = m_documentSetup.facingPages = true;
            return true;
        case kw_pgnrestart:
            if (m_sectionSetup.firstPageNumber == 0) m_sectionSetup.firstPageNumber = 1;
            return true;
        case kw_sect:
            endSection();
            return true;
        case kw_ansicpg:
            m_ansiCodepage = t.param;
            return true;
        case kw_deff:
            m_defaultFont = t.param;
            return true;
        case kw_uc:
            m_state.unicodeSkip = std::clamp(t.param, 0, 8);
            return true;
        case kw_par:
            endParagraph();
            return true;
        case kw_page:
            endParagraph();
            m_pageBreakPending = true;
            return true;
        case kw_line:
            character(QChar::LineSeparator);
            return true;
        case kw_tab:
            character(QLatin1Char('\t'));
            return true;
        case kw_emdash:
            character(QChar(0x2014));
            return true;
        case kw_endash:
            character(QChar(0x2013));
            return true;
        case kw_lquote:
            character(QChar(0x2018));
            return true;
        case kw_rquote:
            character(QChar(0x2019));
            return true;
        case kw_ldblquote:
            character(QChar(0x201C));
            return true;
        case kw_rdblquote:
            character(QChar(0x201D));
            return true;
        case kw_bullet:
            character(QChar(0x2022));
            return true;
        default:
            return false;
    }
}

}  // namespace rtf
