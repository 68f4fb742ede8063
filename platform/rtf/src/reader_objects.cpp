#include <QTextBlock>
#include <algorithm>

#include "keywords.h"
#include "reader_impl.h"
#include "terdoc/properties.h"

namespace rtf {

using terdoc::FieldKind;
using terdoc::PictureType;

namespace {

constexpr int kMaxFields = 64;  // open at once

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int codepageOfCharset(int charset) {
    struct Entry {
        int charset, codepage;
    };
    static constexpr Entry kCharsets[] = {{0, 1252},   {161, 1253}, {162, 1254}, {163, 1258},
                                          {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251},
                                          {238, 1250}, {222, 874}};
    for (const Entry& e : kCharsets)
        if (e.charset == charset) return e.codepage;
    return 0;
}

// The quoted or plain first argument of a field instruction, with the field's own
// backslash escapes undone.
QString fieldArgument(const QString& rest) {
    const QString text = rest.trimmed();
    if (!text.startsWith(QLatin1Char('"'))) return text.section(QLatin1Char(' '), 0, 0);
    QString value;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            value += text[++i];
        } else if (c == QLatin1Char('"')) {
            break;
        } else {
            value += c;
        }
    }
    return value;
}

// A BMP file from the device-independent bitmap that RTF holds: the file header goes in front.
QByteArray bitmapFile(const QByteArray& dib) {
    if (dib.size() < 16) return {};
    auto u32 = [&](int at) {
        return quint32(quint8(dib[at])) | quint32(quint8(dib[at + 1])) << 8 |
               quint32(quint8(dib[at + 2])) << 16 | quint32(quint8(dib[at + 3])) << 24;
    };
    const quint32 headerSize = u32(0);
    quint32 palette = 0;
    if (headerSize >= 40 && dib.size() >= 36) {
        const quint32 bits = quint32(quint8(dib[14])) | quint32(quint8(dib[15])) << 8;
        const quint32 used = u32(32);
        palette = (used ? std::min<quint32>(used, 256) : (bits <= 8 ? 1u << bits : 0)) * 4;
        if (headerSize == 40 && u32(16) == 3) palette += 12;  // the masks of BI_BITFIELDS
    }
    const quint32 offset = 14 + std::min<quint32>(headerSize, quint32(dib.size())) + palette;
    const quint32 size = 14 + quint32(dib.size());
    QByteArray file("BM");
    for (quint32 v : {size, 0u, offset})
        for (int i = 0; i < 4; ++i) file.append(char((v >> (8 * i)) & 0xFF));
    return file + dib;
}

}  // namespace

bool Reader::destinationWord(int word, const Token&) {
    const Destination here = m_state.destination;
    const bool body = here == Destination::Body;
    switch (word) {
        case kw_rtf:
        case kw_shppict:
        case kw_object:
        case kw_result:
            return true;
        case kw_fonttbl:
            m_state.destination = Destination::FontTable;
            return true;
        case kw_colortbl:
            m_state.destination = Destination::ColorTable;
            return true;
        case kw_revtbl:
            m_state.destination = Destination::RevisionTable;
            return true;
        case kw_info:
            m_state.destination = Destination::Info;
            return true;
        case kw_title:
        case kw_author:
        case kw_company:
        case kw_doccomm:
        case kw_comment: {
            if (here != Destination::Info) {
                m_state.destination = Destination::Skip;
                return true;
            }
            static constexpr int kItems[] = {terdoc::kInfoTitle, terdoc::kInfoAuthor,
                                             terdoc::kInfoCompany, terdoc::kInfoDocComment,
                                             terdoc::kInfoComment};
            startCollector(Destination::InfoItem, kItems[word - kw_title]);
            return true;
        }
        case kw_field:
            if (body && m_fields.size() < size_t(kMaxFields))
                startField();
            else if (!body)
                m_state.destination = Destination::Skip;
            return true;
        case kw_fldinst:
            m_state.destination =
                m_fields.empty() || !body ? Destination::Skip : Destination::FieldInstruction;
            return true;
        case kw_fldrslt:
            if (body) startFieldResult();
            return true;
        case kw_pict:
            startCollector(Destination::Picture);
            return true;
        case kw_footnote:
            if (body)
                startCollector(Destination::Footnote);
            else
                m_state.destination = Destination::Skip;
            return true;
        case kw_header:
        case kw_headerr:
        case kw_headerl:
        case kw_headerf:
        case kw_footer:
        case kw_footerr:
        case kw_footerl:
        case kw_footerf:
            startHeaderFooter(word, body);
            return true;
        case kw_bkmkstart:
        case kw_bkmkend:
            if (body)
                startCollector(word == kw_bkmkstart ? Destination::BookmarkStart
                                                    : Destination::BookmarkEnd);
            else
                m_state.destination = Destination::Skip;
            return true;
        case kw_pn:
            m_state.destination = Destination::ParagraphNumbering;
            return true;
        case kw_listtable:
            m_state.destination = Destination::ListTable;
            return true;
        case kw_listoverridetable:
            m_state.destination = Destination::ListOverrideTable;
            return true;
        case kw_list:
            m_listLevelSeen = false;
            m_listBullet = false;
            return true;
        case kw_listlevel:
        case kw_listoverride:
            return true;
        case kw_stylesheet:
        case kw_subject:
        case kw_operator:
        case kw_keywords:
        case kw_nonshppict:
        case kw_pntext:
        case kw_listtext:
        case kw_filetbl:
        case kw_xe:
        case kw_tc:
        case kw_txe:
        case kw_rxe:
        case kw_themedata:
        case kw_colorschememapping:
        case kw_latentstyles:
        case kw_datastore:
        case kw_xmlnstbl:
        case kw_listpicture:
        case kw_pgdsctbl:
        case kw_fldtype:
        case kw_objdata:
        case kw_nonesttables:  // what readers without nested tables show instead of them
            m_state.destination = Destination::Skip;
            return true;
        case kw_nesttableprops:  // a nested row's definition and end, read as a row's
            return true;
        default:
            return false;
    }
}

// The header and footer groups with the pages each is for. One met inside another, or inside a
// field, is skipped.
void Reader::startHeaderFooter(int word, bool body) {
    struct Group {
        int word;
        unsigned placement;
        unsigned variant;
    };
    static constexpr Group kGroups[] = {
        {kw_header, terdoc::kParaHeader, terdoc::kHeaderDefault},
        {kw_headerr, terdoc::kParaHeader, terdoc::kHeaderDefault},
        {kw_headerl, terdoc::kParaHeader, terdoc::kHeaderEven},
        {kw_headerf, terdoc::kParaHeader, terdoc::kHeaderFirst},
        {kw_footer, terdoc::kParaFooter, terdoc::kHeaderDefault},
        {kw_footerr, terdoc::kParaFooter, terdoc::kHeaderDefault},
        {kw_footerl, terdoc::kParaFooter, terdoc::kHeaderEven},
        {kw_footerf, terdoc::kParaFooter, terdoc::kHeaderFirst},
    };
    if (!body || m_state.placement != 0 || !m_fields.empty()) {
        m_state.destination = Destination::Skip;
        return;
    }
    for (const Group& group : kGroups)
        if (group.word == word) startBodyPlacement(group.placement, group.variant);
}

bool Reader::objectWord(int word, const Token& t) {
    const Destination here = m_state.destination;
    if (here == Destination::Picture && !m_collectors.empty()) {
        PictureProps& p = m_collectors.back().picture;
        const int value = std::clamp(t.param, 0, 1 << 20);
        switch (word) {
            case kw_pngblip:
                p.type = PictureType::Png, p.known = true;
                return true;
            case kw_jpegblip:
                p.type = PictureType::Jpeg, p.known = true;
                return true;
            case kw_wmetafile:
                p.type = PictureType::Wmf, p.known = true;
                return true;
            case kw_emfblip:
                p.type = PictureType::Emf, p.known = true;
                return true;
            case kw_dibitmap:
                p.type = PictureType::Bmp, p.known = true;
                return true;
            case kw_picw:
                p.picw = value;
                return true;
            case kw_pich:
                p.pich = value;
                return true;
            case kw_picwgoal:
                p.goalw = value;
                return true;
            case kw_pichgoal:
                p.goalh = value;
                return true;
            case kw_picscalex:
                p.scalex = std::clamp(t.param, 1, 1000);
                return true;
            case kw_picscaley:
                p.scaley = std::clamp(t.param, 1, 1000);
                return true;
            default:
                return true;
        }
    }
    if (here == Destination::FontTable && word == kw_fcharset) {
        m_fonts[m_state.chars.font].codepage = codepageOfCharset(t.param);
        return true;
    }
    if (here == Destination::ColorTable) {
        if (word == kw_red || word == kw_green || word == kw_blue) {
            m_colorParts[word - kw_red] = std::clamp(t.param, 0, 255);
            m_colorHasParts = true;
        }
        return true;
    }
    if (here == Destination::Footnote && word == kw_ftnalt) {
        if (!m_collectors.empty()) m_collectors.back().endnote = true;
        return true;
    }
    if (here == Destination::Footnote && word == kw_chftn) return true;
    if (here == Destination::ParagraphNumbering) {
        GroupState& outer = m_groups.empty() ? m_state : m_groups.back();
        terdoc::ListKind kind = terdoc::ListKind::None;
        if (word == kw_pnlvlblt) kind = terdoc::ListKind::Bullet;
        if (word == kw_pnlvlbody || word == kw_pndec || word == kw_pnucltr || word == kw_pnlcltr ||
            word == kw_pnucrm || word == kw_pnlcrm)
            kind = terdoc::ListKind::Numbered;
        if (word == kw_pnlvlcont) kind = terdoc::ListKind::None;
        if (kind != terdoc::ListKind::None || word == kw_pnlvlcont) {
            if (outer.para.attributes.list != terdoc::ListKind::Bullet || word == kw_pnlvlcont)
                outer.para.attributes.list = kind;
            m_state.para.attributes.list = outer.para.attributes.list;
        }
        return true;
    }
    if (here == Destination::ListTable) {
        if (word == kw_levelnfc && !m_listLevelSeen) {
            m_listBullet = t.param == 23 || t.param == 255;
            m_listLevelSeen = true;
        }
        if (word == kw_listid) m_listIsBullet[t.param] = m_listBullet;
        return word == kw_levelnfc || word == kw_listid;
    }
    if (here == Destination::ListOverrideTable && word == kw_listid) {
        m_listId = t.param;
        return true;
    }
    if (here != Destination::Body) return false;
    if (word == kw_chftn) {
        insertText(QString::number(m_footnoteCount + 1));
        return true;
    }
    if (word == kw_chpgn) {
        if (m_state.para.inTable) ensureTable();
        m_cursor.insertText(QString(terdoc::kObjectChar),
                            terdoc::fieldFormat({FieldKind::PageNumber, {}, QStringLiteral("1")},
                                                charFormat(m_state.chars)));
        m_blockHasContent = true;
        return true;
    }
    return false;
}

void Reader::headerTableText(const QString& text) {
    for (const QChar c : text) {
        if (c == QLatin1Char(';'))
            endTableEntry();
        else if (m_state.destination != Destination::ColorTable)
            m_tableEntry += c;
    }
}

void Reader::endTableEntry() {
    switch (m_state.destination) {
        case Destination::FontTable:
            if (m_fonts.size() < 4096) m_fonts[m_state.chars.font].name = m_tableEntry.trimmed();
            break;
        case Destination::ColorTable:
            if (m_colors.size() < 4096)
                m_colors.push_back(m_colorHasParts
                                       ? QColor(m_colorParts[0], m_colorParts[1], m_colorParts[2])
                                       : QColor());
            m_colorParts[0] = m_colorParts[1] = m_colorParts[2] = 0;
            m_colorHasParts = false;
            break;
        case Destination::RevisionTable:
            if (m_authors.size() < 4096) m_authors.push_back(m_tableEntry.trimmed());
            break;
        default:
            break;
    }
    m_tableEntry.clear();
}

void Reader::startField() {
    m_fields.push_back(FieldContext{int(m_groups.size())});
}

void Reader::startFieldResult() {
    if (m_fields.empty()) return;
    FieldContext& field = m_fields.back();
    classifyField(field, true);
    switch (field.type) {
        case FieldType::Data:
        case FieldType::PageNumber:
        case FieldType::PageCount:
        case FieldType::Kept:
            m_state.destination = Destination::FieldResult;
            break;
        case FieldType::Hyperlink:
            m_state.chars.href = field.target;
            break;
        case FieldType::Other:
            break;
    }
}

void Reader::classifyField(FieldContext& field, bool hasResult) {
    if (field.classified) return;
    field.classified = true;
    const QString instruction = field.instruction;
    qsizetype start = 0;
    while (start < instruction.size() && instruction[start].isSpace()) ++start;
    qsizetype end = start;
    while (end < instruction.size() && !instruction[end].isSpace()) ++end;
    const QString keyword = instruction.mid(start, end - start).toUpper();
    const QString rest = instruction.mid(std::min(end + 1, instruction.size()));
    if (keyword == QLatin1String("DATAFIELD")) {
        field.type = FieldType::Data;
        field.target = rest;
    } else if (keyword == QLatin1String("PAGE")) {
        field.type = FieldType::PageNumber;
    } else if (keyword == QLatin1String("NUMPAGES")) {
        field.type = FieldType::PageCount;
    } else if (keyword == QLatin1String("HYPERLINK")) {
        field.type = FieldType::Hyperlink;
        QString args = rest.trimmed();
        const bool local = args.startsWith(QLatin1String("\\l "));
        if (local) args = args.mid(3);
        field.target = (local ? QStringLiteral("#") : QString()) + fieldArgument(args);
    } else if (terdoc::keepsOtherField(instruction, hasResult)) {
        field.type = FieldType::Kept;
    }
}

void Reader::finishField() {
    FieldContext field = std::move(m_fields.back());
    m_fields.pop_back();
    if (m_state.destination != Destination::Body) return;
    classifyField(field, false);
    FieldKind kind;
    switch (field.type) {
        case FieldType::Data:
            kind = FieldKind::Data;
            break;
        case FieldType::PageNumber:
            kind = FieldKind::PageNumber;
            break;
        case FieldType::PageCount:
            kind = FieldKind::PageCount;
            break;
        case FieldType::Kept:
            kind = FieldKind::Other;
            if (field.result.isEmpty())
                field.result = terdoc::instructionDisplayText(field.instruction);
            field.target = field.instruction.trimmed().left(terdoc::kMaxFieldText);
            break;
        default:
            return;
    }
    const CharProps props = field.resultStarted ? field.resultChars : m_state.chars;
    if (m_state.para.inTable)
        ensureTable();
    else if (m_table)
        endTable();
    const bool named = kind == FieldKind::Data || kind == FieldKind::Other;
    const terdoc::Field value{kind, named ? field.target : QString(), field.result};
    m_cursor.insertText(QString(terdoc::kObjectChar),
                        terdoc::fieldFormat(value, charFormat(props)));
    m_blockHasContent = true;
}

void Reader::pictureText(QByteArrayView text) {
    if (m_collectors.empty()) return;
    PictureProps& p = m_collectors.back().picture;
    for (const char c : text) {
        const int h = hexValue(c);
        if (h < 0) continue;
        if (p.pendingNibble < 0) {
            p.pendingNibble = h;
        } else {
            p.data.append(char(p.pendingNibble << 4 | h));
            p.pendingNibble = -1;
        }
    }
}

void Reader::finishPicture(const PictureProps& p) {
    if (!p.known || p.data.isEmpty()) return;
    const bool metafile = p.type == PictureType::Wmf || p.type == PictureType::Emf;
    auto shown = [&](int goal, int native, int scale) {
        const long long base = goal ? goal : metafile ? native * 1440LL / 2540 : native * 15LL;
        return int(std::clamp(base * scale / 100, 0LL, 31680LL * 4));
    };
    terdoc::Picture picture;
    picture.type = p.type;
    picture.data = p.type == PictureType::Bmp ? bitmapFile(p.data) : p.data;
    if (picture.data.isEmpty()) return;
    picture.width = shown(p.goalw, p.picw, p.scalex);
    picture.height = shown(p.goalh, p.pich, p.scaley);
    picture.sourceWidth = p.picw;
    picture.sourceHeight = p.pich;
    if (m_state.para.inTable)
        ensureTable();
    else if (m_table)
        endTable();
    const int id = m_document.addPicture(picture);
    m_cursor.setCharFormat(charFormat(m_state.chars));
    m_document.insertPicture(m_cursor, id);
    m_blockHasContent = true;
}

void Reader::finishCollector(Collector& collector) {
    flushBytes();
    const bool body = m_state.destination == Destination::Body;
    switch (collector.destination) {
        case Destination::InfoItem:
            m_document.setInfo(collector.item, collector.text);
            break;
        case Destination::Picture:
            if (body) finishPicture(collector.picture);
            break;
        case Destination::Footnote:
            if (body) {
                if (m_state.para.inTable)
                    ensureTable();
                else if (m_table)
                    endTable();
                ++m_footnoteCount;
                m_cursor.insertText(QString(terdoc::kObjectChar),
                                    terdoc::footnoteFormat({collector.text, collector.endnote},
                                                           charFormat(m_state.chars)));
                m_blockHasContent = true;
            }
            break;
        case Destination::ShapePropertyName:
            m_shape.property = collector.text.trimmed();
            break;
        case Destination::BookmarkStart:
            if (m_openBookmarks.size() < 10000)
                m_openBookmarks.emplace_back(collector.text, m_cursor.position());
            break;
        case Destination::BookmarkEnd: {
            const auto it = std::find_if(m_openBookmarks.rbegin(), m_openBookmarks.rend(),
                                         [&](const auto& b) { return b.first == collector.text; });
            if (it == m_openBookmarks.rend()) break;
            m_document.addBookmark(it->first, it->second, m_cursor.position());
            m_openBookmarks.erase(std::next(it).base());
            break;
        }
        default:
            break;
    }
}

// Shapes: a picture (the "pib" property) or a text box (\shptxt) in a frame placed as the shape
// says. What a reader without shapes shows instead (\shprslt) is left out, and so is every other
// property.
bool Reader::shapeWord(int word, const Token& t) {
    const bool body = m_state.destination == Destination::Body;
    const int value = std::clamp(t.param, -31680 * 4, 31680 * 4);
    switch (word) {
        case kw_shp:
            if (!body || m_shape.frame || m_state.ownsShape) {
                m_state.destination = Destination::Skip;
                return true;
            }
            flushText();
            m_shape = {};
            m_shape.active = true;
            m_shape.inFlow = m_state.para.inTable || m_state.placement != 0 || !m_fields.empty();
            m_state.ownsShape = true;
            return true;
        case kw_shpinst:
            return true;
        case kw_shprslt:
            m_state.destination = Destination::Skip;
            return true;
        case kw_shpleft:
            m_shape.left = value;
            return true;
        case kw_shptop:
            m_shape.top = value;
            return true;
        case kw_shpright:
            m_shape.right = value;
            return true;
        case kw_shpbottom:
            m_shape.bottom = value;
            return true;
        case kw_shpbxpage:
        case kw_shpbxmargin:
        case kw_shpbxcolumn:
            m_shape.fromPageLeft = word == kw_shpbxpage;
            return true;
        case kw_shpbypage:
        case kw_shpbymargin:
        case kw_shpbypara:
            m_shape.fromPageTop = word == kw_shpbypage;
            return true;
        case kw_sp:
            m_shape.property.clear();
            return true;
        case kw_sn:
            if (body && m_shape.active)
                startCollector(Destination::ShapePropertyName);
            else
                m_state.destination = Destination::Skip;
            return true;
        case kw_sv:
            if (!body || !m_shape.active || m_shape.property != QLatin1String("pib")) {
                m_state.destination = Destination::Skip;
                return true;
            }
            openShapeFrame();
            return true;
        case kw_shptxt:
            if (!body || !m_shape.active) return true;
            openShapeFrame();
            m_state.ownsShapeText = true;
            return true;
        default:
            return false;
    }
}

// The frame of the shape being read, made where the shape stands: after the paragraph before
// when the shape opens a paragraph, else splitting its paragraph.
void Reader::openShapeFrame() {
    if (!m_shape.active || m_shape.frame || m_shape.inFlow) return;
    flushText();
    if (m_table) endTable();
    const QTextBlock previous = m_cursor.block().previous();
    if (!m_blockHasContent && previous.isValid() && m_cursor.block().length() == 1 &&
        m_cursor.currentFrame() == m_document.text().rootFrame() &&
        QTextCursor(previous).currentFrame() == m_cursor.currentFrame() && !m_sectionPending &&
        terdoc::paragraphAttributes(previous.blockFormat()).placement == 0)
        m_cursor.deletePreviousChar();
    else if (m_blockHasContent || m_sectionPending || m_cursor.block().blockNumber() == 0)
        applyParagraph();
    const terdoc::PageSetup& page = m_sectionSetup;
    const terdoc::FrameGeometry geometry{
        std::max(0, m_shape.left - (m_shape.fromPageLeft ? page.marginLeft : 0)),
        std::max(0, m_shape.top - (m_shape.fromPageTop ? page.marginTop : 0)),
        std::max(1, m_shape.right - m_shape.left), std::max(1, m_shape.bottom - m_shape.top)};
    m_shape.frame = m_cursor.insertFrame(terdoc::placedFrameFormat(geometry));
    m_blockHasContent = false;
}

// After the shape: its frame's last paragraph takes its format, an empty one left by a last \par
// goes, and the text goes on after the frame.
void Reader::finishShape() {
    QTextFrame* frame = m_shape.frame;
    m_shape = {};
    if (!frame) return;
    if (m_blockHasContent) applyParagraph();
    QTextCursor last(&m_document.text());
    last.setPosition(frame->lastPosition());
    if (last.block().length() == 1 && last.block().previous().isValid() &&
        last.block().previous().position() >= frame->firstPosition())
        last.deletePreviousChar();
    m_cursor.setPosition(frame->lastPosition() + 1);
    m_blockHasContent = !m_cursor.block().text().isEmpty();
}

}  // namespace rtf
