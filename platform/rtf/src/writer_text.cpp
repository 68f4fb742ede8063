#include <QBuffer>
#include <QImage>
#include <QTextList>

#include "base/cp1252.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"
#include "writer_impl.h"

namespace rtf {

using namespace terdoc;

namespace {

constexpr int kHexBytesPerLine = 64;

// Line spacing as \sl with \slmult1: 240 is single. Rounded both ways, so that every percentage
// reads back as written.
int multipleSpacing(int percent) {
    return (240 * (100 + percent) + 50) / 100;
}

}  // namespace

void Writer::raw(const char* text) {
    m_out.append(text);
    m_needSpace = false;
}

void Writer::word(const char* name) {
    m_out.append('\\');
    m_out.append(name);
    m_needSpace = true;
}

void Writer::word(const char* name, int param) {
    word(name);
    m_out.append(QByteArray::number(param));
}

void Writer::character(QChar c) {
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}') {
        m_out.append('\\');
        m_out.append(char(u));
        m_needSpace = false;
        return;
    }
    if (u == '\t') return word("tab");
    if (u == QChar::LineSeparator) return word("line");
    if (u >= 0x20 && u < 0x80) {
        if (m_needSpace) m_out.append(' ');
        m_out.append(char(u));
        m_needSpace = false;
        return;
    }
    const int byte = cp1252::encodeChar(c);
    if (byte >= 0x80 || (byte >= 0 && byte < 0x20)) {
        static const char kHex[] = "0123456789abcdef";
        m_out.append("\\'");
        m_out.append(kHex[byte >> 4]);
        m_out.append(kHex[byte & 15]);
        m_needSpace = false;
        return;
    }
    word("u", u > 32767 ? int(u) - 65536 : int(u));
    raw("?");
}

void Writer::text(const QString& value) {
    for (const QChar c : value) character(c);
}

void Writer::setChars(const QTextCharFormat& format) {
    const CharKey key = keyOf(format);
    if (key == m_current) return;
    m_current = key;
    word("plain");
    word("f", key.font);
    if (key.halfPoints != CharKey{}.halfPoints) word("fs", key.halfPoints);
    if (key.bold) word("b");
    if (key.italic) word("i");
    if (key.underline) word("ul");
    if (key.strike) word("strike");
    if (key.script == Script::Super) word("super");
    if (key.script == Script::Sub) word("sub");
    if (key.foreground) word("cf", key.foreground);
    if (key.highlight) word("highlight", key.highlight);
    if (key.ownBits & kStyleProtected) word("protect");
    if (key.ownBits & kStyleSensitive) word("qnsens");
    if (key.revision == int(RevisionKind::Insertion)) {
        word("revised");
        word("revauth", key.author);
        word("revdttm", key.time);
    } else if (key.revision == int(RevisionKind::Deletion)) {
        word("deleted");
        word("revauthdel", key.author);
        word("revdttmdel", key.time);
    }
}

void Writer::setHref(const QString& href) {
    if (href == m_href) return;
    if (!m_href.isEmpty()) {
        raw("}}");
        m_current = m_hrefSaved;
    }
    m_href = href;
    if (href.isEmpty()) return;
    m_hrefSaved = m_current;
    QString target = href;
    QString instruction = QStringLiteral("HYPERLINK ");
    target.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""));
    raw("{");
    word("field");
    raw("{\\*");
    word("fldinst");
    text(instruction + QLatin1Char('"') + target + QLatin1Char('"'));
    raw("}{");
    word("fldrslt");
}

void Writer::bookmarksUpTo(int position) {
    while (m_nextBookmark < m_bookmarks.size() &&
           m_bookmarks[m_nextBookmark].position <= position) {
        const BookmarkEvent& e = m_bookmarks[m_nextBookmark++];
        raw("{\\*");
        word(e.start ? "bkmkstart" : "bkmkend");
        text(e.name);
        raw("}");
    }
}

void Writer::writeParagraphProps(const QTextBlock& block, bool inTable) {
    const ParagraphAttributes a = paragraphAttributes(block.blockFormat());
    word("pard");
    if (inTable) word("intbl");
    if (inTable && m_tableDepth > 1) word("itap", m_tableDepth);
    if (a.alignment == kParaCentre) word("qc");
    if (a.alignment == kParaRight) word("qr");
    if (a.alignment == kParaJustify) word("qj");
    if (a.leftIndent) word("li", a.leftIndent);
    if (a.rightIndent) word("ri", a.rightIndent);
    if (a.firstIndent) word("fi", a.firstIndent);
    if (a.spaceBefore) word("sb", a.spaceBefore);
    if (a.spaceAfter) word("sa", a.spaceAfter);
    if (a.exactSpacing) {
        word("sl", -a.exactSpacing);
        word("slmult", 0);
    } else if (a.minimumSpacing) {
        word("sl", a.minimumSpacing);
        word("slmult", 0);
    } else if (a.spacingPercent) {
        word("sl", multipleSpacing(a.spacingPercent));
        word("slmult", 1);
    }
    static constexpr struct {
        unsigned flag;
        const char* name;
    } kBorders[] = {{kParaBorderTop, "brdrt"},
                    {kParaBorderBottom, "brdrb"},
                    {kParaBorderLeft, "brdrl"},
                    {kParaBorderRight, "brdrr"}};
    for (const auto& b : kBorders) {
        if (!(a.borders & b.flag)) continue;
        word(b.name);
        word("brdrs");
        word("brdrw", 10);
    }
    for (const TabStop& tab : a.tabs) {
        if (tab.kind == TabKind::Right) word("tqr");
        if (tab.kind == TabKind::Centre) word("tqc");
        if (tab.kind == TabKind::Decimal) word("tqdec");
        word("tx", tab.position);
    }
    if (a.pageBreakBefore) word("pagebb");
    if (a.frameId)
        if (const FrameGeometry* f = m_document.frame(a.frameId)) {
            word("phpg");
            word("pvpg");
            word("posx", f->x);
            word("posy", f->y);
            word("absw", f->width);
            word("absh", f->height);
        }
    if (a.list == ListKind::Bullet) raw("{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}");
    if (a.list == ListKind::Numbered)
        raw("{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent0{\\pntxta .}}");
}

void Writer::writeParagraph(const QTextBlock& block, const char* terminator, bool inTable) {
    writeParagraphProps(block, inTable);
    if (block.length() <= 1) setChars(block.charFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it) writeFragmentText(it.fragment());
    setHref(QString());
    bookmarksUpTo(block.position() + block.length() - 1);
    if (terminator) word(terminator);
    raw("\n");
}

void Writer::writeFragmentText(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    const QString href = format.isAnchor() ? format.anchorHref() : QString();
    const QString value = fragment.text();
    const bool object = format.isImageFormat() || format.objectType() != QTextFormat::NoObject;
    bool formatted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const int position = fragment.position() + int(i);
        if (m_nextBookmark < m_bookmarks.size() &&
            m_bookmarks[m_nextBookmark].position <= position) {
            setHref(QString());
            bookmarksUpTo(position);
            formatted = false;
        }
        if (!formatted) {
            setHref(href);
            setChars(format);
            formatted = true;
        }
        if (object)
            writeObject(format);
        else
            character(value[i]);
    }
}

void Writer::writeObject(const QTextCharFormat& format) {
    if (const auto field = fieldOf(format)) {
        static constexpr const char* kInstruction[] = {"DATAFIELD ", "PAGE", "NUMPAGES", ""};
        raw("{");
        word("field");
        raw("{\\*");
        word("fldinst");
        text(QLatin1String(kInstruction[int(field->kind)]) +
             (field->kind == FieldKind::Data || field->kind == FieldKind::Other ? field->name
                                                                                : QString()));
        raw("}");
        // A field of another kind with nothing to show had no result, and is read back so.
        if (field->kind != FieldKind::Other || !field->text.isEmpty()) {
            raw("{");
            word("fldrslt");
            text(field->text);
            raw("}");
        }
        raw("}");
        return;
    }
    if (const auto note = footnoteOf(format)) {
        raw("{\\*");
        word("footnote");
        if (note->endnote) word("ftnalt");
        for (const QChar c : note->text) {
            if (c == QLatin1Char('\n'))
                word("par");
            else
                character(c);
        }
        raw("}");
        return;
    }
    if (const int id = pictureIdOf(format)) writePicture(id);
}

void Writer::writePicture(int id) {
    const Picture* picture = m_document.picture(id);
    if (!picture) return;
    QByteArray data = picture->data;
    PictureType type = picture->type;
    if (type == PictureType::Gif) {
        // RTF has no GIF pictures: it travels as PNG.
        QImage image;
        image.loadFromData(data);
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        type = PictureType::Png;
    }
    if (type == PictureType::Bmp)
        data = data.mid(14);  // RTF holds the bitmap without its file header
    static constexpr const char* kBlip[] = {"pngblip", "jpegblip",  "dibitmap",
                                            "pngblip", "wmetafile", "emfblip"};
    raw("{");
    word("pict");
    if (type == PictureType::Wmf)
        word("wmetafile", 8);
    else if (type == PictureType::Bmp)
        word("dibitmap", 0);
    else
        word(kBlip[int(type)]);
    word("picw", picture->sourceWidth);
    word("pich", picture->sourceHeight);
    word("picwgoal", picture->width);
    word("pichgoal", picture->height);
    m_out.append('\n');
    static const char kHex[] = "0123456789abcdef";
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto byte = quint8(data[i]);
        m_out.append(kHex[byte >> 4]);
        m_out.append(kHex[byte & 15]);
        if ((i + 1) % kHexBytesPerLine == 0) m_out.append('\n');
    }
    raw("}");
}

}  // namespace rtf
