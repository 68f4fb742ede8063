#include <QImage>
#include <QTextBlock>
#include <QTextTable>
#include <algorithm>
#include <set>

#include "docx_reader.h"
#include "rtf/docx.h"
#include "terdoc/properties.h"

namespace rtf::docx {

RunProps DocxReader::readRunProps(QXmlStreamReader& xml) {
    RunProps p;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("b")) p.bold = onAttr(xml);
        if (name == QLatin1String("i")) p.italic = onAttr(xml);
        if (name == QLatin1String("u")) p.underline = onAttr(xml);
        if (name == QLatin1String("strike") || name == QLatin1String("dstrike"))
            p.strike = onAttr(xml);
        if (name == QLatin1String("vertAlign")) {
            const QString v = attr(xml, "val");
            p.script = v == "superscript" ? Script::Super
                       : v == "subscript" ? Script::Sub
                                          : Script::Normal;
        }
        if (name == QLatin1String("color") && attr(xml, "val") != QLatin1String("auto"))
            p.foreground = QColor('#' + attr(xml, "val"));
        if (name == QLatin1String("highlight")) p.background = highlightColour(attr(xml, "val"));
        if (name == QLatin1String("shd") && !p.background.isValid() &&
            attr(xml, "fill") != QLatin1String("auto"))
            p.background = QColor('#' + attr(xml, "fill"));
        if (name == QLatin1String("sz")) p.halfPoints = std::clamp(intAttr(xml, "val"), 0, 3276);
        if (name == QLatin1String("rFonts")) p.font = attr(xml, "ascii");
        skip(xml);
    }
    return p;
}

QTextCharFormat DocxReader::charFormat() const {
    QTextCharFormat f = Document::defaultCharFormat();
    if (!m_run.font.isEmpty()) setFontFace(f, m_run.font);
    if (m_run.halfPoints > 1) f.setFontPointSize(m_run.halfPoints / 2.0);
    if (m_run.bold) f.setFontWeight(QFont::Bold);
    if (m_run.italic) f.setFontItalic(true);
    if (m_run.underline) f.setFontUnderline(true);
    if (m_run.strike) f.setFontStrikeOut(true);
    setScript(f, m_run.script);
    if (m_run.foreground.isValid()) f.setForeground(m_run.foreground);
    if (m_run.background.isValid()) f.setBackground(m_run.background);
    if (!m_href.isEmpty()) {
        f.setAnchor(true);
        f.setAnchorHref(m_href);
    }
    setRevision(f, m_revision);
    return f;
}

void DocxReader::insertText(const QString& text) {
    if (m_field.stage == 1) return;
    if (m_field.stage == 2 && m_field.object) {
        m_field.result += text;
        return;
    }
    m_cursor.insertText(text, charFormat());
}

void DocxReader::insertField(FieldKind kind, const QString& name, const QString& text) {
    m_cursor.insertText(QString(kObjectChar), fieldFormat({kind, name, text}, charFormat()));
}

bool classify(const QString& instruction, FieldKind& kind, QString& name, QString& href) {
    const QString text = instruction.trimmed();
    const QString keyword = text.section(' ', 0, 0).toUpper();
    const QString rest = text.section(' ', 1);
    if (keyword == "DATAFIELD") {
        kind = FieldKind::Data;
        name = rest;
        return true;
    }
    if (keyword == "PAGE" || keyword == "NUMPAGES") {
        kind = keyword == "PAGE" ? FieldKind::PageNumber : FieldKind::PageCount;
        return true;
    }
    if (keyword == "HYPERLINK") {
        QString target = rest.trimmed();
        const bool local = target.startsWith("\\l ");
        if (local) target = target.mid(3).trimmed();
        if (target.startsWith('"')) target = target.mid(1).section('"', 0, 0);
        href = (local ? "#" : "") + target;
    }
    return false;
}

void DocxReader::fieldChar(const QString& type) {
    if (type == "begin") {
        m_field = {1};
    } else if (type == "separate" && m_field.stage == 1) {
        m_field.stage = 2;
        QString name, href;
        m_field.object = classify(m_field.instruction, m_field.kind, name, href);
        m_field.instruction = name;
        if (!href.isEmpty()) m_href = href;
    } else if (type == "end" && m_field.stage) {
        if (m_field.stage == 1) {  // no result part
            QString name, href;
            m_field.object = classify(m_field.instruction, m_field.kind, name, href);
            m_field.instruction = name;
        }
        const ComplexField field = m_field;
        m_field = {};
        if (field.object) insertField(field.kind, field.instruction, field.result);
        m_href.clear();
    }
}

void DocxReader::readInline(QXmlStreamReader& xml, const Relations& rels, const RunProps&) {
    if (++m_depth > kMaxDepth) {
        skip(xml);
        --m_depth;
        return;
    }
    const auto name = xml.name();
    if (name == QLatin1String("r")) {
        readRun(xml, rels);
    } else if (name == QLatin1String("hyperlink")) {
        const auto target = rels.find(attr(xml, "id"));
        const QString anchor = attr(xml, "anchor");
        m_href = target != rels.end() ? target->second
                 : anchor.isEmpty()   ? QString()
                                      : "#" + anchor;
        while (xml.readNextStartElement()) readInline(xml, rels, {});
        m_href.clear();
    } else if (name == QLatin1String("fldSimple")) {
        FieldKind kind;
        QString fieldName, href;
        if (classify(attr(xml, "instr"), kind, fieldName, href)) {
            m_field = {2, {}, {}, kind, true};
            while (xml.readNextStartElement()) readInline(xml, rels, {});
            const ComplexField field = m_field;
            m_field = {};
            insertField(kind, fieldName, field.result);
        } else {
            m_href = href;
            while (xml.readNextStartElement()) readInline(xml, rels, {});
            m_href.clear();
        }
    } else if (name == QLatin1String("ins") || name == QLatin1String("del")) {
        const Revision saved = m_revision;
        m_revision = {
            name == QLatin1String("ins") ? RevisionKind::Insertion : RevisionKind::Deletion,
            attr(xml, "author"), QDateTime::fromString(attr(xml, "date"), Qt::ISODate)};
        if (m_revision.time.isValid()) m_revision.time = m_revision.time.toLocalTime();
        while (xml.readNextStartElement()) readInline(xml, rels, {});
        m_revision = saved;
    } else if (name == QLatin1String("bookmarkStart")) {
        m_openBookmarks[attr(xml, "id")] = {attr(xml, "name"), m_cursor.position()};
        skip(xml);
    } else if (name == QLatin1String("bookmarkEnd")) {
        const auto open = m_openBookmarks.find(attr(xml, "id"));
        if (open != m_openBookmarks.end()) {
            m_document.addBookmark(open->second.first, open->second.second, m_cursor.position());
            m_openBookmarks.erase(open);
        }
        skip(xml);
    } else if (name == QLatin1String("smartTag") || name == QLatin1String("sdt") ||
               name == QLatin1String("sdtContent") || name == QLatin1String("customXml")) {
        while (xml.readNextStartElement()) readInline(xml, rels, {});
    } else {
        skip(xml);
    }
    --m_depth;
}

void DocxReader::readRun(QXmlStreamReader& xml, const Relations& rels) {
    const RunProps paragraphRun = m_run;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("rPr")) {
            m_run = readRunProps(xml);
        } else if (name == QLatin1String("t") || name == QLatin1String("delText")) {
            insertText(xml.readElementText());
        } else if (name == QLatin1String("instrText")) {
            if (m_field.stage == 1)
                m_field.instruction += xml.readElementText();
            else
                skip(xml);
        } else if (name == QLatin1String("fldChar")) {
            fieldChar(attr(xml, "fldCharType"));
            skip(xml);
        } else if (name == QLatin1String("tab")) {
            insertText(QStringLiteral("\t"));
            skip(xml);
        } else if (name == QLatin1String("br") || name == QLatin1String("cr")) {
            if (attr(xml, "type") == QLatin1String("page")) {
                // A page break ends the paragraph; the next one starts on a new page.
                QTextBlockFormat next;
                next.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                m_cursor.insertBlock(next, charFormat());
            } else {
                insertText(QString(QChar::LineSeparator));
            }
            skip(xml);
        } else if (name == QLatin1String("drawing") || name == QLatin1String("pict")) {
            readDrawing(xml, rels);
        } else {
            skip(xml);
        }
    }
    m_run = paragraphRun;
}

void DocxReader::readDrawing(QXmlStreamReader& xml, const Relations& rels) {
    QString id;
    long long cx = 0, cy = 0;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("extent")) {
                cx = intAttr(xml, "cx");
                cy = intAttr(xml, "cy");
            }
            if (xml.name() == QLatin1String("blip")) id = attr(xml, "embed");
            if (xml.name() == QLatin1String("imagedata")) id = attr(xml, "id");
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    const auto target = rels.find(id);
    if (target == rels.end()) return;
    const auto bytes = m_package.part(target->second);
    if (!bytes) return;
    const QString ext = target->second.section('.', -1).toLower();
    static const std::map<QString, PictureType> kTypes = {
        {"png", PictureType::Png}, {"jpg", PictureType::Jpeg}, {"jpeg", PictureType::Jpeg},
        {"bmp", PictureType::Bmp}, {"gif", PictureType::Gif},  {"wmf", PictureType::Wmf},
        {"emf", PictureType::Emf}};
    const auto type = kTypes.find(ext);
    if (type == kTypes.end()) return;
    Picture picture{type->second, *bytes, int(cx / kEmuPerTwip), int(cy / kEmuPerTwip), 0, 0};
    const QImage image = QImage::fromData(*bytes);
    picture.sourceWidth = image.width();
    picture.sourceHeight = image.height();
    if (picture.width <= 0) picture.width = picture.sourceWidth * 15;
    if (picture.height <= 0) picture.height = picture.sourceHeight * 15;
    m_cursor.setCharFormat(charFormat());
    m_document.insertPicture(m_cursor, m_document.addPicture(picture));
}

}  // namespace rtf::docx
