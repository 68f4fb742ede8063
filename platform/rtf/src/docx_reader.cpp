#include <QImage>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>

#include "rtf/docx.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"
#include "zip_package.h"

namespace rtf {

using namespace terdoc;

namespace {

constexpr int kMaxDepth = 256;  // elements nested deeper are skipped
constexpr int kEmuPerTwip = 635;

using Relations = std::map<QString, QString>;  // id -> target

struct RunProps {
    bool bold = false, italic = false, underline = false, strike = false;
    Script script = Script::Normal;
    QColor foreground, background;
    int halfPoints = 0;
    QString font;
};

struct SectionInfo {
    PageSetup setup;
    QString header, footer;  // relation ids of the default header and footer
};

struct ComplexField {
    int stage = 0;  // 1 instruction, 2 result
    QString instruction;
    QString result;
    FieldKind kind = FieldKind::Data;
    bool object = false;  // becomes a field of the model
};

int intAttr(const QXmlStreamReader& xml, const char* name, int fallback = 0) {
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == QLatin1String(name)) {
            bool ok = false;
            const double v = a.value().toDouble(&ok);
            return ok ? int(std::clamp(v, -1e7, 1e7)) : fallback;
        }
    return fallback;
}

QString attr(const QXmlStreamReader& xml, const char* name) {
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == QLatin1String(name)) return a.value().toString();
    return {};
}

bool onAttr(const QXmlStreamReader& xml) {
    const QString v = attr(xml, "val");
    return v.isEmpty() || (v != "0" && v != "false" && v != "none" && v != "off");
}

QColor highlightColour(const QString& name) {
    static const std::map<QString, QColor> kColours = {
        {"yellow", Qt::yellow},       {"green", Qt::green},
        {"cyan", Qt::cyan},           {"magenta", Qt::magenta},
        {"blue", Qt::blue},           {"red", Qt::red},
        {"darkBlue", Qt::darkBlue},   {"darkCyan", Qt::darkCyan},
        {"darkGreen", Qt::darkGreen}, {"darkMagenta", Qt::darkMagenta},
        {"darkRed", Qt::darkRed},     {"darkYellow", Qt::darkYellow},
        {"darkGray", Qt::darkGray},   {"lightGray", Qt::lightGray},
        {"black", Qt::black},         {"white", Qt::white}};
    const auto it = kColours.find(name);
    return it == kColours.end() ? QColor() : it->second;
}

Relations readRelations(const ZipPackage& package, const QString& part) {
    Relations relations;
    const int slash = int(part.lastIndexOf('/'));
    const QString folder = part.left(slash + 1);
    const auto bytes = package.part(folder + "_rels/" + part.mid(slash + 1) + ".rels");
    if (!bytes) return relations;
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
            QString target = attr(xml, "Target");
            if (attr(xml, "TargetMode") != QLatin1String("External")) {
                target = target.startsWith('/') ? target.mid(1) : folder + target;
            }
            relations[attr(xml, "Id")] = target;
        }
    }
    return relations;
}

class DocxReader {
public:
    DocxReader(const ZipPackage& package, Document& document)
        : m_package(package), m_document(document), m_cursor(&document.text()) {}

    ReadResult run();

private:
    void readNumbering();
    void scanSections(const QByteArray& body);
    PageSetup readSectPr(QXmlStreamReader& xml, SectionInfo* info);
    void readContainer(QXmlStreamReader& xml, const Relations& rels, unsigned placement);
    void readParagraph(QXmlStreamReader& xml, const Relations& rels, unsigned placement);
    void readParagraphProps(QXmlStreamReader& xml, ParagraphAttributes& a, bool& endsSection);
    void readInline(QXmlStreamReader& xml, const Relations& rels, const RunProps& inherited);
    void readRun(QXmlStreamReader& xml, const Relations& rels);
    RunProps readRunProps(QXmlStreamReader& xml);
    void readTable(QXmlStreamReader& xml, const Relations& rels, unsigned placement);
    void readDrawing(QXmlStreamReader& xml, const Relations& rels);
    void fieldChar(const QString& type);
    void insertText(const QString& text);
    void insertField(FieldKind kind, const QString& name, const QString& text);
    void startParagraph();
    void startSection();
    void readPart(const QString& relationId, unsigned placement);
    QTextCharFormat charFormat() const;
    void skip(QXmlStreamReader& xml) { xml.skipCurrentElement(); }

    const ZipPackage& m_package;
    Document& m_document;
    QTextCursor m_cursor;
    ReadResult m_result{true, {}};
    Relations m_bodyRelations;
    std::map<QString, bool> m_numberingIsBullet;  // numId -> bullet
    std::vector<SectionInfo> m_sections;
    size_t m_section = 0;
    bool m_sectionStarted = false;
    bool m_blockUsed = false;
    int m_depth = 0;
    RunProps m_run;
    QString m_href;
    Revision m_revision;
    ComplexField m_field;
    std::map<QString, std::pair<QString, int>> m_openBookmarks;  // id -> name, start
    QTextList* m_lastList = nullptr;
    int m_lastListBlock = -1;
    ListKind m_lastListKind = ListKind::None;
};

ReadResult DocxReader::run() {
    QString main = QStringLiteral("word/document.xml");
    const Relations root = readRelations(m_package, QStringLiteral("_rels/.rels"));
    for (const auto& [id, target] : root)
        if (target.endsWith(QLatin1String("document.xml"))) main = target;
    const auto body = m_package.part(main);
    if (!body) return {false, QStringLiteral("el paquete no tiene documento")};
    m_bodyRelations = readRelations(m_package, main);
    readNumbering();
    scanSections(*body);
    QXmlStreamReader xml(*body);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("body")) {
            startSection();
            readContainer(xml, m_bodyRelations, 0);
        }
    }
    if (xml.hasError()) m_result = {false, QStringLiteral("XML dañado: ") + xml.errorString()};
    return m_result;
}

void DocxReader::readNumbering() {
    const auto bytes = m_package.part(QStringLiteral("word/numbering.xml"));
    if (!bytes) return;
    std::map<QString, bool> abstractBullet;
    std::map<QString, QString> numToAbstract;
    QXmlStreamReader xml(*bytes);
    QString abstractId, numId;
    bool firstLevel = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("abstractNum")) abstractId = attr(xml, "abstractNumId");
        if (name == QLatin1String("lvl")) firstLevel = attr(xml, "ilvl") == QLatin1String("0");
        if (name == QLatin1String("numFmt") && firstLevel)
            abstractBullet[abstractId] = attr(xml, "val") == QLatin1String("bullet");
        if (name == QLatin1String("num")) numId = attr(xml, "numId");
        if (name == QLatin1String("abstractNumId")) numToAbstract[numId] = attr(xml, "val");
    }
    for (const auto& [num, abstract] : numToAbstract)
        m_numberingIsBullet[num] = abstractBullet[abstract];
}

void DocxReader::scanSections(const QByteArray& body) {
    // Section properties stand at the end of their section; headers are wanted at its start.
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sectPr")) {
            SectionInfo info;
            info.setup = readSectPr(xml, &info);
            m_sections.push_back(info);
        }
    }
    if (m_sections.empty()) m_sections.push_back({});
}

PageSetup DocxReader::readSectPr(QXmlStreamReader& xml, SectionInfo* info) {
    PageSetup s;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("pgSz")) {
            s.width = intAttr(xml, "w", s.width);
            s.height = intAttr(xml, "h", s.height);
            s.landscape = attr(xml, "orient") == QLatin1String("landscape");
        } else if (name == QLatin1String("pgMar")) {
            s.marginTop = intAttr(xml, "top", s.marginTop);
            s.marginBottom = intAttr(xml, "bottom", s.marginBottom);
            s.marginLeft = intAttr(xml, "left", s.marginLeft);
            s.marginRight = intAttr(xml, "right", s.marginRight);
            s.headerDistance = intAttr(xml, "header", s.headerDistance);
            s.footerDistance = intAttr(xml, "footer", s.footerDistance);
        } else if (name == QLatin1String("pgNumType")) {
            s.firstPageNumber = intAttr(xml, "start", 0);
        } else if (info && attr(xml, "type") == QLatin1String("default")) {
            if (name == QLatin1String("headerReference")) info->header = attr(xml, "id");
            if (name == QLatin1String("footerReference")) info->footer = attr(xml, "id");
        }
        skip(xml);
    }
    return s;
}

void DocxReader::startSection() {
    m_sectionStarted = true;
    if (m_section >= m_sections.size()) return;
    readPart(m_sections[m_section].header, kParaHeader);
    readPart(m_sections[m_section].footer, kParaFooter);
}

void DocxReader::readPart(const QString& relationId, unsigned placement) {
    const auto target = m_bodyRelations.find(relationId);
    if (relationId.isEmpty() || target == m_bodyRelations.end()) return;
    const auto bytes = m_package.part(target->second);
    if (!bytes) return;
    const Relations rels = readRelations(m_package, target->second);
    QXmlStreamReader xml(*bytes);
    while (xml.readNextStartElement()) readContainer(xml, rels, placement);
}

void DocxReader::readContainer(QXmlStreamReader& xml, const Relations& rels, unsigned placement) {
    if (++m_depth > kMaxDepth) {
        skip(xml);
        --m_depth;
        return;
    }
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("p"))
            readParagraph(xml, rels, placement);
        else if (name == QLatin1String("tbl"))
            readTable(xml, rels, placement);
        else if (name == QLatin1String("sdt") || name == QLatin1String("sdtContent") ||
                 name == QLatin1String("customXml"))
            readContainer(xml, rels, placement);
        else
            skip(xml);
    }
    --m_depth;
}

void DocxReader::startParagraph() {
    if (m_blockUsed) m_cursor.insertBlock(QTextBlockFormat(), charFormat());
    m_blockUsed = true;
}

void DocxReader::readParagraph(QXmlStreamReader& xml, const Relations& rels, unsigned placement) {
    startParagraph();
    ParagraphAttributes a;
    bool endsSection = false;
    m_run = {};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("pPr"))
            readParagraphProps(xml, a, endsSection);
        else
            readInline(xml, rels, {});
    }
    a.placement = placement;
    QTextBlockFormat format;
    setParagraphAttributes(format, a);
    const QTextBlock block = m_cursor.block();
    if (m_sectionStarted) {
        if (m_section < m_sections.size()) setPageSetup(format, m_sections[m_section].setup);
        if (m_section > 0) format.setProperty(kSectionBreakProperty, true);
        m_sectionStarted = false;
    }
    m_cursor.setBlockFormat(format);
    if (block.length() <= 1) m_cursor.setBlockCharFormat(charFormat());
    if (a.list != ListKind::None) {
        if (m_lastList && m_lastListKind == a.list && m_lastListBlock == block.blockNumber() - 1) {
            m_lastList->add(block);
        } else {
            QTextListFormat lf;
            lf.setStyle(a.list == ListKind::Bullet ? QTextListFormat::ListDisc
                                                   : QTextListFormat::ListDecimal);
            lf.setIndent(0);
            m_lastList = m_cursor.createList(lf);
            m_lastListKind = a.list;
        }
        m_lastListBlock = block.blockNumber();
    }
    if (endsSection && placement == 0) {
        ++m_section;
        m_cursor.insertBlock(QTextBlockFormat(), charFormat());
        m_blockUsed = false;
        startSection();
    }
}

void DocxReader::readParagraphProps(QXmlStreamReader& xml, ParagraphAttributes& a,
                                    bool& endsSection) {
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("jc")) {
            const QString v = attr(xml, "val");
            a.alignment = v == "center"                      ? kParaCentre
                          : v == "right" || v == "end"       ? kParaRight
                          : v == "both" || v == "distribute" ? kParaJustify
                                                             : kParaLeft;
        } else if (name == QLatin1String("ind")) {
            a.leftIndent = intAttr(xml, "left", intAttr(xml, "start"));
            a.rightIndent = intAttr(xml, "right", intAttr(xml, "end"));
            a.firstIndent = intAttr(xml, "firstLine") - intAttr(xml, "hanging");
        } else if (name == QLatin1String("spacing")) {
            a.spaceBefore = std::max(0, intAttr(xml, "before"));
            a.spaceAfter = std::max(0, intAttr(xml, "after"));
            const int line = intAttr(xml, "line");
            const QString rule = attr(xml, "lineRule");
            if (line > 0 && (rule.isEmpty() || rule == "auto"))
                a.spacingPercent = std::clamp((line * 100 + 120) / 240 - 100, 0, 1000);
            else if (line > 0)
                a.exactSpacing = line;
        } else if (name == QLatin1String("pBdr")) {
            while (xml.readNextStartElement()) {
                const auto side = xml.name();
                if (attr(xml, "val") != QLatin1String("none") &&
                    attr(xml, "val") != QLatin1String("nil")) {
                    if (side == QLatin1String("top")) a.borders |= kParaBorderTop;
                    if (side == QLatin1String("bottom")) a.borders |= kParaBorderBottom;
                    if (side == QLatin1String("left") || side == QLatin1String("start"))
                        a.borders |= kParaBorderLeft;
                    if (side == QLatin1String("right") || side == QLatin1String("end"))
                        a.borders |= kParaBorderRight;
                }
                skip(xml);
            }
            continue;
        } else if (name == QLatin1String("tabs")) {
            while (xml.readNextStartElement()) {
                const QString v = attr(xml, "val");
                if (v != "clear" && a.tabs.size() < 64)
                    a.tabs.append(
                        {std::max(0, intAttr(xml, "pos")), v == "right"     ? TabKind::Right
                                                           : v == "center"  ? TabKind::Centre
                                                           : v == "decimal" ? TabKind::Decimal
                                                                            : TabKind::Left});
                skip(xml);
            }
            continue;
        } else if (name == QLatin1String("numPr")) {
            QString numId;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("numId")) numId = attr(xml, "val");
                skip(xml);
            }
            if (!numId.isEmpty() && numId != "0")
                a.list = m_numberingIsBullet[numId] ? ListKind::Bullet : ListKind::Numbered;
            continue;
        } else if (name == QLatin1String("pageBreakBefore")) {
            a.pageBreakBefore = onAttr(xml);
        } else if (name == QLatin1String("framePr")) {
            a.frameId = m_document.addFrame(
                {intAttr(xml, "x"), intAttr(xml, "y"), intAttr(xml, "w"), intAttr(xml, "h")});
        } else if (name == QLatin1String("sectPr")) {
            endsSection = true;
        } else if (name == QLatin1String("rPr")) {
            m_run = readRunProps(xml);
            continue;
        }
        skip(xml);
    }
}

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

// Reads a field instruction: the kind of field it makes, or a hyperlink's target.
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

void DocxReader::readTable(QXmlStreamReader& xml, const Relations& rels, unsigned placement) {
    if (m_depth > 0 && qobject_cast<QTextTable*>(m_cursor.currentFrame())) {
        readContainer(xml, rels, placement);  // a table inside a cell: its paragraphs only
        return;
    }
    QVariantList widths;
    struct Cell {
        int row, column, span;
        bool continues, restarts;
        int valign;
    };
    std::vector<Cell> cells;
    QTextTable* table = nullptr;
    int row = -1;
    // At the end of a used paragraph the table goes in after it; in an empty one Qt would keep
    // that paragraph in front of the table.
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("tblGrid")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("gridCol") && widths.size() < 63)
                    widths.append(std::max(0, intAttr(xml, "w")));
                skip(xml);
            }
            continue;
        }
        if (name != QLatin1String("tr")) {
            skip(xml);
            continue;
        }
        if (!table) {
            QTextTableFormat format;
            format.setBorder(0);
            format.setCellPadding(0);
            format.setCellSpacing(0);
            format.setProperty(kColumnWidthsProperty, widths);
            table = m_cursor.insertTable(1, std::max<int>(1, int(widths.size())), format);
        } else if (row + 1 >= table->rows()) {
            table->appendRows(std::min(table->rows(), 512));
        }
        ++row;
        int column = 0;
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("tc")) {
                skip(xml);
                continue;
            }
            Cell cell{row, column, 1, false, false, 0};
            if (column >= table->columns()) table->appendColumns(1);
            m_cursor = table->cellAt(row, column).firstCursorPosition();
            m_blockUsed = false;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("tcPr")) {
                    while (xml.readNextStartElement()) {
                        const auto p = xml.name();
                        if (p == QLatin1String("gridSpan"))
                            cell.span = std::clamp(intAttr(xml, "val", 1), 1, 63);
                        if (p == QLatin1String("vMerge")) {
                            cell.restarts = attr(xml, "val") == QLatin1String("restart");
                            cell.continues = !cell.restarts;
                        }
                        if (p == QLatin1String("vAlign"))
                            cell.valign = attr(xml, "val") == "center"   ? 1
                                          : attr(xml, "val") == "bottom" ? 2
                                                                         : 0;
                        skip(xml);
                    }
                } else if (xml.name() == QLatin1String("p")) {
                    ++m_depth;
                    readParagraph(xml, rels, placement);
                    --m_depth;
                } else if (xml.name() == QLatin1String("tbl")) {
                    ++m_depth;
                    readContainer(xml, rels, placement);
                    --m_depth;
                } else {
                    skip(xml);
                }
            }
            cells.push_back(cell);
            column += cell.span;
            while (column > table->columns() && table->columns() < 63) table->appendColumns(1);
        }
    }
    if (!table) return;
    if (table->rows() > row + 1) table->removeRows(row + 1, table->rows() - row - 1);
    for (const Cell& c : cells) {
        if (c.valign && c.column < table->columns()) {
            QTextTableCell cell = table->cellAt(c.row, c.column);
            QTextTableCellFormat f = cell.format().toTableCellFormat();
            f.setVerticalAlignment(c.valign == 1 ? QTextCharFormat::AlignMiddle
                                                 : QTextCharFormat::AlignBottom);
            cell.setFormat(f);
        }
    }
    std::set<std::pair<int, int>> continuing;
    for (const Cell& c : cells)
        if (c.continues) continuing.insert({c.row, c.column});
    for (const Cell& c : cells) {
        if (c.continues) continue;
        int down = 1;
        if (c.restarts)
            while (continuing.count({c.row + down, c.column})) ++down;
        const int span = std::min(c.span, table->columns() - c.column);
        if ((span > 1 || down > 1) && c.column < table->columns())
            table->mergeCells(c.row, c.column, down, span);
    }
    m_cursor.setPosition(table->lastPosition() + 1);
    m_blockUsed = false;
}

}  // namespace

ReadResult readDocx(const QByteArray& data, Document& document) {
    document.clear();
    const ZipPackage package(data);
    if (!package.isOpen()) return {false, QStringLiteral("no es un paquete DOCX")};
    QTextDocument& text = document.text();
    text.setUndoRedoEnabled(false);
    QTextCursor edit(&text);
    edit.beginEditBlock();
    DocxReader reader(package, document);
    const ReadResult result = reader.run();
    edit.endEditBlock();
    text.setUndoRedoEnabled(true);
    return result;
}

}  // namespace rtf
