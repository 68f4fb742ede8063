#include <QImage>
#include <QTextBlock>

#include "docx_reader.h"
#include "terdoc/formats.h"

namespace rtf::docx {

using namespace terdoc;

namespace {

// Adding a bookmark to the model looks for one of the same name among those there; past this
// many, more would make the reading quadratic.
constexpr int kMaxBookmarks = 10000;

// The kind of picture from its first bytes; metafiles, which carry no reliable signature, from
// the part's extension.
std::optional<PictureType> pictureType(const QByteArray& data, const QString& name) {
    struct Signature {
        const char* bytes;
        PictureType type;
    };
    static constexpr Signature kSignatures[] = {{"\x89PNG", PictureType::Png},
                                                {"\xFF\xD8", PictureType::Jpeg},
                                                {"GIF8", PictureType::Gif},
                                                {"BM", PictureType::Bmp},
                                                {"\xD7\xCD\xC6\x9A", PictureType::Wmf}};
    for (const Signature& s : kSignatures)
        if (data.startsWith(s.bytes)) return s.type;
    const QString extension = name.section(QLatin1Char('.'), -1).toLower();
    if (extension == QLatin1String("wmf")) return PictureType::Wmf;
    if (extension == QLatin1String("emf")) return PictureType::Emf;
    return std::nullopt;
}

// What a field instruction makes: a field of the model (true, with its kind and name), or plain
// text with the hyperlink's target when it is one.
bool classify(const QString& instruction, FieldKind& kind, QString& name, QString& href) {
    const QString text = instruction.trimmed();
    const QString keyword = text.section(QLatin1Char(' '), 0, 0).toUpper();
    const QString rest = text.section(QLatin1Char(' '), 1).trimmed();
    if (keyword == QLatin1String("DATAFIELD")) {
        kind = FieldKind::Data;
        name = rest.left(kMaxFieldName);
        return true;
    }
    if (keyword == QLatin1String("PAGE") || keyword == QLatin1String("NUMPAGES")) {
        kind = keyword == QLatin1String("PAGE") ? FieldKind::PageNumber : FieldKind::PageCount;
        return true;
    }
    if (keyword != QLatin1String("HYPERLINK") && keepsOtherField(text, true)) {
        kind = FieldKind::Other;
        name = text.left(kMaxFieldText);
        return true;
    }
    if (keyword == QLatin1String("HYPERLINK")) {
        QString target = rest;
        const bool local = target.startsWith(QLatin1String("\\l "));
        if (local) target = target.mid(3).trimmed();
        if (target.startsWith(QLatin1Char('"')))
            target = target.mid(1).section(QLatin1Char('"'), 0, 0);
        else
            target = target.section(QLatin1Char(' '), 0, 0);
        href = (local ? QStringLiteral("#") : QString()) + target;
    }
    return false;
}

}  // namespace

void Reader::flushBookmarks() {
    for (const Bookmark& b : m_pendingBookmarks) m_document.addBookmark(b.name, b.start, b.end);
    m_pendingBookmarks.clear();
}

QTextCharFormat Reader::charFormat() const {
    QTextCharFormat f = m_run.charFormat();
    if (!m_href.isEmpty()) {
        f.setAnchor(true);
        f.setAnchorHref(m_href);
    }
    setRevision(f, m_revision);
    return f;
}

void Reader::insertText(const QString& text) {
    if (m_field.stage == 1) return;  // text of an instruction
    if (m_field.stage == 2 && m_field.object) {
        if (m_field.result.size() < kMaxFieldText) m_field.result += text;
        return;
    }
    if (m_field.stage == 2 && !text.isEmpty()) m_field.resultSeen = true;
    m_cursor.insertText(text, charFormat());
}

void Reader::insertField(FieldKind kind, const QString& name, const QString& text) {
    const QString shown =
        kind == FieldKind::Other && text.isEmpty() ? instructionDisplayText(name) : text;
    m_cursor.insertText(QString(kObjectChar),
                        fieldFormat({kind, name, shown.left(kMaxFieldText)}, charFormat()));
}

void Reader::pageBreak() {
    // The break ends the block; the rest of the paragraph starts a new page with its format.
    ParagraphAttributes rest = m_attributes;
    rest.pageBreakBefore = true;
    rest.list = ListKind::None;
    QTextBlockFormat format;
    setParagraphAttributes(format, rest);
    m_cursor.insertBlock(format, charFormat());
}

void Reader::fieldChar(const QString& type) {
    ComplexField& f = m_field;
    if (type == QLatin1String("begin")) {
        if (f.stage)
            ++f.nested;
        else
            f = {1};
        return;
    }
    if (f.nested) {
        if (type == QLatin1String("end")) --f.nested;
        return;
    }
    if ((type == QLatin1String("separate") || type == QLatin1String("end")) && f.stage == 1) {
        QString href;
        f.object = classify(f.instruction, f.kind, f.name, href);
        if (!href.isEmpty()) m_href = href;
        f.stage = 2;
    }
    if (type == QLatin1String("end") && f.stage) {
        const ComplexField field = f;
        f = {};
        if (field.object) {
            insertField(field.kind, field.name, field.result);
        } else if (!field.resultSeen && keepsOtherField(field.instruction, false) &&
                   !field.instruction.trimmed().startsWith(QLatin1String("HYPERLINK"),
                                                           Qt::CaseInsensitive)) {
            insertField(FieldKind::Other, field.instruction.trimmed().left(kMaxFieldText), {});
        }
        m_href.clear();
    }
}

void Reader::readChildren(QXmlStreamReader& xml, const Relations& rels) {
    while (xml.readNextStartElement()) readInline(xml, rels);
}

void Reader::readInline(QXmlStreamReader& xml, const Relations& rels) {
    if (!enter(xml)) return;
    const auto name = xml.name();
    if (name == QLatin1String("r")) {
        readRun(xml, rels);
    } else if (name == QLatin1String("hyperlink")) {
        const auto target = rels.find(attribute(xml, "id"));
        const QString anchor = attribute(xml, "anchor");
        m_href = target != rels.end() ? target->second.target
                 : anchor.isEmpty()   ? QString()
                                      : QLatin1Char('#') + anchor;
        readChildren(xml, rels);
        m_href.clear();
    } else if (name == QLatin1String("fldSimple")) {
        readSimpleField(xml, rels);
    } else if (name == QLatin1String("ins") || name == QLatin1String("del")) {
        readRevision(xml, rels);
    } else if (name == QLatin1String("bookmarkStart")) {
        if (m_bookmarkCount < kMaxBookmarks)
            m_openBookmarks[attribute(xml, "id")] = {attribute(xml, "name"), m_cursor.position()};
        xml.skipCurrentElement();
    } else if (name == QLatin1String("bookmarkEnd")) {
        const auto open = m_openBookmarks.find(attribute(xml, "id"));
        if (open != m_openBookmarks.end()) {
            m_pendingBookmarks.push_back(
                {open->second.first, open->second.second, m_cursor.position()});
            m_openBookmarks.erase(open);
            ++m_bookmarkCount;
        }
        xml.skipCurrentElement();
    } else if (name == QLatin1String("smartTag") || name == QLatin1String("sdt") ||
               name == QLatin1String("sdtContent") || name == QLatin1String("customXml")) {
        readChildren(xml, rels);
    } else {
        xml.skipCurrentElement();
    }
    --m_depth;
}

void Reader::readSimpleField(QXmlStreamReader& xml, const Relations& rels) {
    FieldKind kind = FieldKind::Data;
    QString fieldName, href;
    if (m_field.stage || !classify(attribute(xml, "instr"), kind, fieldName, href)) {
        // Not one the model holds: its result stays as text, a link's with its target.
        const QString outer = m_href;
        if (!href.isEmpty()) m_href = href;
        const int before = m_cursor.position();
        const QString instruction = attribute(xml, "instr").trimmed();
        readChildren(xml, rels);
        m_href = outer;
        if (!m_field.stage && href.isEmpty() && m_cursor.position() == before &&
            keepsOtherField(instruction, false))
            insertField(FieldKind::Other, instruction.left(kMaxFieldText), {});
        return;
    }
    m_field = {2, 0, {}, {}, kind, fieldName, true};
    readChildren(xml, rels);
    const ComplexField field = m_field;
    m_field = {};
    insertField(kind, fieldName, field.result);
}

void Reader::readRevision(QXmlStreamReader& xml, const Relations& rels) {
    const Revision outer = m_revision;
    m_revision = {
        xml.name() == QLatin1String("ins") ? RevisionKind::Insertion : RevisionKind::Deletion,
        attribute(xml, "author"), QDateTime::fromString(attribute(xml, "date"), Qt::ISODate)};
    if (m_revision.time.isValid()) m_revision.time = m_revision.time.toLocalTime();
    readChildren(xml, rels);
    m_revision = outer;
}

void Reader::readRun(QXmlStreamReader& xml, const Relations& rels) {
    m_run = m_paragraphRun;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("rPr")) {
            const RunProps direct = readRunProps(xml);
            if (!direct.style.isEmpty()) m_run.overlay(m_styles.characterRun(direct.style));
            m_run.overlay(direct);
        } else if (name == QLatin1String("t") || name == QLatin1String("delText")) {
            insertText(xml.readElementText());
        } else if (name == QLatin1String("instrText")) {
            const QString text = xml.readElementText();
            if (m_field.stage == 1 && !m_field.nested && m_field.instruction.size() < 4096)
                m_field.instruction += text;
        } else if (name == QLatin1String("fldChar")) {
            fieldChar(attribute(xml, "fldCharType"));
            xml.skipCurrentElement();
        } else if (name == QLatin1String("tab")) {
            insertText(QStringLiteral("\t"));
            xml.skipCurrentElement();
        } else if (name == QLatin1String("br") || name == QLatin1String("cr")) {
            if (attribute(xml, "type") == QLatin1String("page") && m_field.stage == 0)
                pageBreak();
            else
                insertText(QString(QChar::LineSeparator));
            xml.skipCurrentElement();
        } else if (name == QLatin1String("drawing") || name == QLatin1String("pict") ||
                   name == QLatin1String("object")) {
            readDrawing(xml, rels);
        } else {
            xml.skipCurrentElement();
        }
    }
    m_run = m_paragraphRun;
}

void Reader::readDrawing(QXmlStreamReader& xml, const Relations& rels) {
    QString id;
    int width = 0, height = 0;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const auto name = xml.name();
            if (name == QLatin1String("extent")) {
                width = emuAttributeAsTwips(xml, "cx");
                height = emuAttributeAsTwips(xml, "cy");
            }
            if (name == QLatin1String("blip")) id = attribute(xml, "embed");
            if (name == QLatin1String("imagedata") && id.isEmpty()) id = attribute(xml, "id");
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    const auto relation = rels.find(id);
    if (relation == rels.end() || m_field.stage == 1) return;
    const QString& part = relation->second.target;
    const auto known = m_pictures.find({part, width, height});
    if (known != m_pictures.end()) {
        m_cursor.setCharFormat(charFormat());
        m_document.insertPicture(m_cursor, known->second);
        return;
    }
    const auto bytes = m_package.part(part);
    const auto type = bytes ? pictureType(*bytes, part) : std::nullopt;
    if (!type) return;
    Picture picture{*type, *bytes, width, height, 0, 0};
    if (*type != PictureType::Wmf && *type != PictureType::Emf) {
        const QImage image = QImage::fromData(*bytes);
        picture.sourceWidth = image.width();
        picture.sourceHeight = image.height();
    }
    // Without a stated size the picture shows at its own, at 96 dots per inch.
    if (picture.width <= 0) picture.width = picture.sourceWidth * 15;
    if (picture.height <= 0) picture.height = picture.sourceHeight * 15;
    const int pictureId = m_document.addPicture(picture);
    m_pictures[{part, width, height}] = pictureId;
    m_cursor.setCharFormat(charFormat());
    m_document.insertPicture(m_cursor, pictureId);
}

}  // namespace rtf::docx
