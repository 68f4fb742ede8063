#include <QImage>
#include <QTextBlock>
#include <QTextTable>
#include <algorithm>
#include <set>

#include "docx_reader.h"
#include "rtf/docx.h"
#include "terdoc/properties.h"

namespace rtf::docx {

int intAttr(const QXmlStreamReader& xml, const char* name, int fallback) {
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

}  // namespace rtf::docx

namespace rtf {

using docx::DocxReader;

ReadResult readDocx(const QByteArray& data, terdoc::Document& document) {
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
