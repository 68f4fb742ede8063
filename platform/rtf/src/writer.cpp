#include <QTextFrame>
#include <algorithm>

#include "dttm.h"
#include "rtf/rtf.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"
#include "writer_impl.h"

namespace rtf {

using namespace terdoc;

namespace {

// The top-level items of the text in order: paragraphs and tables.
template <typename Item>
std::vector<Item> topLevelItems(const QTextDocument& text) {
    std::vector<Item> items;
    QTextFrame* root = text.rootFrame();
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(frame))
                items.push_back({QTextBlock(), table});
            else
                items.push_back({QTextBlock(), nullptr, frame});
        } else {
            items.push_back({it.currentBlock(), nullptr});
        }
    }
    return items;
}

}  // namespace

QByteArray Writer::run() {
    collectTables();
    writeHeader();
    writeSections();
    raw("}");
    return m_out;
}

void Writer::noteFormat(const QTextCharFormat& format) {
    QString face = fontFace(format);
    if (face.isEmpty()) face = QStringLiteral("Arial");
    if (!m_fontIndex.contains(face)) {
        m_fontIndex.insert(face, int(m_fonts.size()));
        m_fonts.append(face);
    }
    for (const QBrush& brush : {format.foreground(), format.background()}) {
        if (brush.style() == Qt::NoBrush) continue;
        const QRgb rgb = brush.color().rgb();
        if (!m_colorIndex.contains(rgb)) {
            m_colors.push_back(rgb);
            m_colorIndex.insert(rgb, int(m_colors.size()));
        }
    }
    const Revision revision = revisionOf(format);
    if (revision.kind != RevisionKind::None && !m_authorIndex.contains(revision.author)) {
        m_authors.append(revision.author);
        m_authorIndex.insert(revision.author, int(m_authors.size()));  // 0 is "Unknown"
    }
}

void Writer::collectTables() {
    m_fontIndex.insert(QStringLiteral("Arial"), 0);
    m_fonts.append(QStringLiteral("Arial"));
    const QTextDocument& text = m_document.text();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (block.length() <= 1) noteFormat(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) noteFormat(it.fragment().charFormat());
    }
    for (const Bookmark& b : m_document.bookmarks()) {
        m_bookmarks.push_back({b.start, true, b.name});
        m_bookmarks.push_back({b.end, false, b.name});
    }
    std::stable_sort(
        m_bookmarks.begin(), m_bookmarks.end(),
        [](const BookmarkEvent& a, const BookmarkEvent& b) { return a.position < b.position; });
}

CharKey Writer::keyOf(const QTextCharFormat& format) const {
    CharKey key;
    QString face = fontFace(format);
    key.font = m_fontIndex.value(face.isEmpty() ? QStringLiteral("Arial") : face);
    if (format.hasProperty(QTextFormat::FontPointSize))
        key.halfPoints = int(format.fontPointSize() * 2 + 0.5);
    const unsigned bits = styleBits(format);
    key.bold = bits & kStyleBold;
    key.italic = bits & kStyleItalic;
    key.underline = bits & kStyleUnderline;
    key.ownBits = bits & (kStyleSensitive | kStyleProtected);
    key.strike = format.fontStrikeOut();
    key.script = script(format);
    if (format.foreground().style() != Qt::NoBrush)
        key.foreground = m_colorIndex.value(format.foreground().color().rgb());
    if (format.background().style() != Qt::NoBrush)
        key.highlight = m_colorIndex.value(format.background().color().rgb());
    const Revision revision = revisionOf(format);
    if (revision.kind != RevisionKind::None) {
        key.revision = int(revision.kind);
        key.author = m_authorIndex.value(revision.author);
        key.time = packTime(revision.time);
    }
    return key;
}

void Writer::writeHeader() {
    raw("{");
    word("rtf", 1);
    word("ansi");
    word("ansicpg", 1252);
    word("deff", 0);
    word("uc", 1);
    raw("{");
    word("fonttbl");
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        raw("{");
        word("f", int(i));
        word("fnil");
        word("fcharset", 0);
        text(m_fonts[i] + QLatin1Char(';'));
        raw("}");
    }
    raw("}");
    raw("{");
    word("colortbl");
    raw(";");
    for (const QRgb rgb : m_colors) {
        word("red", qRed(rgb));
        word("green", qGreen(rgb));
        word("blue", qBlue(rgb));
        raw(";");
    }
    raw("}");
    writeInfo();
    if (!m_authors.isEmpty()) {
        raw("{\\*");
        word("revtbl");
        raw("{Unknown;}");
        for (const QString& author : m_authors) {
            raw("{");
            text(author + QLatin1Char(';'));
            raw("}");
        }
        raw("}");
    }
    raw("\n");
}

void Writer::writeInfo() {
    struct InfoWord {
        const char* name;
        int item;
    };
    static constexpr InfoWord kInfoWords[] = {{"title", kInfoTitle},
                                              {"author", kInfoAuthor},
                                              {"company", kInfoCompany},
                                              {"doccomm", kInfoDocComment},
                                              {"comment", kInfoComment}};
    raw("{");
    word("info");
    for (const InfoWord& w : kInfoWords) {
        const QString value = m_document.info(w.item);
        if (value.isEmpty()) continue;
        raw("{");
        word(w.name);
        // The delimiting space always, also before an escaped first letter such as \'cd: readers
        // that look for the word and one space before the text then find it whatever it begins
        // with.
        raw(" ");
        text(value);
        raw("}");
    }
    raw("}");
}

void Writer::writeSectionSetup(const PageSetup& s) {
    const PageSetup d;
    word("sectd");
    struct SetupWord {
        const char* name;
        int PageSetup::*member;
    };
    static constexpr SetupWord kSetupWords[] = {
        {"pgwsxn", &PageSetup::width},           {"pghsxn", &PageSetup::height},
        {"marglsxn", &PageSetup::marginLeft},    {"margrsxn", &PageSetup::marginRight},
        {"margtsxn", &PageSetup::marginTop},     {"margbsxn", &PageSetup::marginBottom},
        {"headery", &PageSetup::headerDistance}, {"footery", &PageSetup::footerDistance},
    };
    for (const SetupWord& w : kSetupWords)
        if (s.*w.member != d.*w.member) word(w.name, s.*w.member);
    if (s.landscape) word("lndscpsxn");
    if (s.titlePage) word("titlepg");
    static constexpr const char* kBreakWords[] = {"sbkpage", "sbknone", "sbkcol", "sbkeven",
                                                  "sbkodd"};
    if (s.breakKind != SectionBreak::Page) word(kBreakWords[int(s.breakKind)]);
    if (s.firstPageNumber) {
        word("pgnrestart");
        word("pgnstarts", s.firstPageNumber);
    }
}

// Where an item stands; a text frame placed on the page is the body's.
Placement Writer::placementOfItem(const Item& item) {
    if (item.table) return placementOf(*item.table);
    return item.frame ? Placement{} : placementOf(item.block);
}

// Qt keeps a paragraph before every table and one after it: a header or footer that opens or ends
// with a table has an empty one there, which the reader makes again.
bool Writer::keptAroundTable(const std::vector<Item>& items, size_t i, size_t first, size_t last) {
    if (items[i].table || items[i].frame || items[i].block.length() > 1) return false;
    const Placement here = placementOfItem(items[i]);
    const auto tableOfGroup = [&](size_t k) {
        return items[k].table && placementOfItem(items[k]) == here;
    };
    return (i == first && i + 1 < items.size() && tableOfGroup(i + 1)) ||
           (i == last && i > 0 && tableOfGroup(i - 1));
}

// A section's header and footer groups, one for each kind of page that has its own, with their
// paragraphs and tables in order.
void Writer::writeHeadersFooters(const std::vector<Item>& items, size_t begin, size_t end,
                                 bool facingPages) {
    struct Group {
        unsigned placement;
        unsigned variant;
        const char* name;
        const char* facingName;  // with facing pages the default one is for the odd pages
    };
    static constexpr Group kGroups[] = {
        {kParaHeader, kHeaderDefault, "header", "headerr"},
        {kParaHeader, kHeaderEven, "headerl", "headerl"},
        {kParaHeader, kHeaderFirst, "headerf", "headerf"},
        {kParaFooter, kHeaderDefault, "footer", "footerr"},
        {kParaFooter, kHeaderEven, "footerl", "footerl"},
        {kParaFooter, kHeaderFirst, "footerf", "footerf"},
    };
    for (const Group& group : kGroups) {
        std::vector<size_t> members;
        for (size_t i = begin; i < end; ++i)
            if (!items[i].frame &&
                placementOfItem(items[i]) == Placement{group.placement, group.variant})
                members.push_back(i);
        if (members.empty()) continue;
        const CharKey outside = m_current;  // the group's formats end with it
        raw("{");
        word(facingPages ? group.facingName : group.name);
        for (const size_t i : members) {
            if (items[i].table)
                writeTable(items[i].table);
            else if (!keptAroundTable(items, i, members.front(), members.back()))
                writeParagraph(items[i].block, "par", false);
        }
        raw("}");
        m_current = outside;
    }
}

void Writer::writeSections() {
    const auto items = topLevelItems<Item>(m_document.text());
    // Split into sections at the paragraphs that start one.
    // A section that opens with a table carries its set-up on the table's first paragraph.
    const auto firstBlock = [&items](size_t i) {
        return items[i].table ? items[i].table->cellAt(0, 0).firstCursorPosition().block()
                              : items[i].block;
    };
    std::vector<size_t> starts;
    for (size_t i = 0; i < items.size(); ++i)
        if (i == 0 || startsSection(firstBlock(i))) starts.push_back(i);
    for (size_t s = 0; s < starts.size(); ++s) {
        const size_t begin = starts[s];
        const size_t end = s + 1 < starts.size() ? starts[s + 1] : items.size();
        const bool lastSection = s + 1 == starts.size();
        const PageSetup setup = pageSetupOf(firstBlock(begin).blockFormat());
        if (s == 0 && setup.facingPages) word("facingp");
        writeSectionSetup(setup);
        writeHeadersFooters(items, begin, end, setup.facingPages);
        size_t lastBody = end;
        for (size_t i = begin; i < end; ++i)
            if (placementOfItem(items[i]).placement == 0) lastBody = i;
        for (size_t i = begin; i < end; ++i) {
            if (placementOfItem(items[i]).placement != 0) continue;
            if (items[i].table) {
                writeTable(items[i].table);
                if (i == lastBody && !lastSection) word("sect");
                continue;
            }
            if (items[i].frame) {
                writeShape(items[i].frame);
                continue;
            }
            const char* terminator = i != lastBody ? "par" : lastSection ? nullptr : "sect";
            writeParagraph(items[i].block, terminator, false);
        }
        if (lastBody == end && !lastSection) word("sect");
    }
    bookmarksUpTo(INT_MAX);
}

// A text frame as a text box anchored where it stands, placed from the margins.
void Writer::writeShape(QTextFrame* frame) {
    const QTextFrameFormat format = frame->frameFormat();
    const int x = format.intProperty(kFrameXProperty);
    const int y = format.intProperty(kFrameYProperty);
    const CharKey outside = m_current;  // the group's formats end with it
    raw("{");
    word("shp");
    raw("{\\*");
    word("shpinst");
    word("shpleft", x);
    word("shptop", y);
    word("shpright", x + format.intProperty(kFrameWidthProperty));
    word("shpbottom", y + format.intProperty(kFrameHeightProperty));
    word("shpbxmargin");
    word("shpbymargin");
    word("shpwr", 2);
    raw("{");
    word("sp");
    raw("{");
    word("sn");
    text(QStringLiteral("shapeType"));
    raw("}{");
    word("sv");
    text(QStringLiteral("202"));
    raw("}}{");
    word("shptxt");
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid()) continue;
        auto next = it;
        ++next;
        writeParagraph(block, next.atEnd() ? nullptr : "par", false);
    }
    raw("}}}\n");
    m_current = outside;
}

QByteArray write(const Document& document) {
    Writer writer(document);
    return writer.run();
}

}  // namespace rtf
