#include "docx_reader.h"

#include <QTextBlock>
#include <QTextList>

#include "rtf/docx.h"
#include "terdoc/properties.h"

namespace rtf::docx {

using namespace terdoc;

namespace {

constexpr int kMaxDepth = 256;  // elements nested deeper are skipped

}  // namespace

Reader::Reader(Package& package, Document& document)
    : m_package(package), m_document(document), m_cursor(&document.text()) {}

ReadResult Reader::run() {
    QString main = QStringLiteral("word/document.xml");
    for (const auto& [id, relation] : readRelations(m_package, QString()))
        if (relation.type == QLatin1String("officeDocument")) main = relation.target;
    const auto body = m_package.part(main);
    if (!body) {
        return {false, m_package.overBudget() ? m_package.error()
                                              : QStringLiteral("el paquete no tiene documento")};
    }
    m_bodyRelations = readRelations(m_package, main);
    if (const auto styles = m_package.part(relatedPart("styles", "word/styles.xml")))
        m_styles.read(*styles);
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
    flushBookmarks();
    noteXmlError(xml, main);
    if (m_result.ok && m_package.overBudget()) m_result = {false, m_package.error()};
    return m_result;
}

void Reader::noteXmlError(const QXmlStreamReader& xml, const QString& part) {
    if (!xml.hasError() || !m_result.ok) return;
    m_result = {false, QStringLiteral("XML dañado en %1: %2").arg(part, xml.errorString())};
}

QString Reader::relatedPart(const char* type, const char* fallback) const {
    for (const auto& [id, relation] : m_bodyRelations)
        if (relation.type == QLatin1String(type)) return relation.target;
    return QLatin1String(fallback);
}

void Reader::readNumbering() {
    const auto bytes = m_package.part(relatedPart("numbering", "word/numbering.xml"));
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
        if (name == QLatin1String("abstractNum")) abstractId = attribute(xml, "abstractNumId");
        if (name == QLatin1String("lvl")) firstLevel = attribute(xml, "ilvl") == QLatin1String("0");
        if (name == QLatin1String("numFmt") && firstLevel)
            abstractBullet[abstractId] = attribute(xml, "val") == QLatin1String("bullet");
        if (name == QLatin1String("num")) numId = attribute(xml, "numId");
        if (name == QLatin1String("abstractNumId")) numToAbstract[numId] = attribute(xml, "val");
    }
    for (const auto& [num, abstract] : numToAbstract)
        m_numberingIsBullet[num] = abstractBullet[abstract];
}

void Reader::scanSections(const QByteArray& body) {
    // A section's properties stand at its end; its header is wanted at its start.
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sectPr")) {
            SectionInfo info;
            readSectionProps(xml, info);
            // A section that names no header or footer keeps those of the one before it.
            for (size_t v = 0; !m_sections.empty() && v < terdoc::kHeaderVariantCount; ++v) {
                if (info.header[v].isEmpty()) info.header[v] = m_sections.back().header[v];
                if (info.footer[v].isEmpty()) info.footer[v] = m_sections.back().footer[v];
            }
            m_sections.push_back(info);
        }
    }
    if (m_sections.empty()) m_sections.push_back({});
    const bool facing = readFacingPages();
    for (SectionInfo& section : m_sections) section.setup.facingPages = facing;
}

bool Reader::readFacingPages() const {
    const auto bytes = m_package.part(relatedPart("settings", "word/settings.xml"));
    if (!bytes) return false;
    QXmlStreamReader xml(*bytes);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("evenAndOddHeaders"))
            return attribute(xml, "val") != QLatin1String("false") &&
                   attribute(xml, "val") != QLatin1String("0");
        if (xml.name() != QLatin1String("settings")) xml.skipCurrentElement();
    }
    return false;
}

void Reader::readSectionProps(QXmlStreamReader& xml, SectionInfo& info) {
    PageSetup& s = info.setup;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("pgSz")) {
            s.width = std::max(0, intAttribute(xml, "w", s.width));
            s.height = std::max(0, intAttribute(xml, "h", s.height));
            s.landscape = attribute(xml, "orient") == QLatin1String("landscape");
        } else if (name == QLatin1String("pgMar")) {
            s.marginTop = std::abs(intAttribute(xml, "top", s.marginTop));
            s.marginBottom = std::abs(intAttribute(xml, "bottom", s.marginBottom));
            s.marginLeft = std::max(0, intAttribute(xml, "left", s.marginLeft));
            s.marginRight = std::max(0, intAttribute(xml, "right", s.marginRight));
            s.headerDistance = std::max(0, intAttribute(xml, "header", s.headerDistance));
            s.footerDistance = std::max(0, intAttribute(xml, "footer", s.footerDistance));
        } else if (name == QLatin1String("pgNumType")) {
            s.firstPageNumber = std::max(0, intAttribute(xml, "start", 0));
        } else if (name == QLatin1String("type")) {
            const QString type = attribute(xml, "val");
            s.breakKind = type == QLatin1String("continuous")   ? terdoc::SectionBreak::None
                          : type == QLatin1String("nextColumn") ? terdoc::SectionBreak::Column
                          : type == QLatin1String("evenPage")   ? terdoc::SectionBreak::Even
                          : type == QLatin1String("oddPage")    ? terdoc::SectionBreak::Odd
                                                                : terdoc::SectionBreak::Page;
        } else if (name == QLatin1String("titlePg")) {
            s.titlePage = attribute(xml, "val") != QLatin1String("false") &&
                          attribute(xml, "val") != QLatin1String("0");
        } else if (name == QLatin1String("headerReference") ||
                   name == QLatin1String("footerReference")) {
            const QString type = attribute(xml, "type");
            const unsigned variant = type == QLatin1String("first")  ? terdoc::kHeaderFirst
                                     : type == QLatin1String("even") ? terdoc::kHeaderEven
                                                                     : terdoc::kHeaderDefault;
            (name == QLatin1String("headerReference") ? info.header : info.footer)[variant] =
                attribute(xml, "id");
        }
        xml.skipCurrentElement();
    }
}

void Reader::startSection() {
    m_sectionStarted = true;
    if (m_section >= m_sections.size()) return;
    const SectionInfo& section = m_sections[m_section];
    for (unsigned v = 0; v < terdoc::kHeaderVariantCount; ++v) {
        readPart(section.header[v], kParaHeader, v);
        readPart(section.footer[v], kParaFooter, v);
    }
}

void Reader::readPart(const QString& relationId, unsigned placement, unsigned variant) {
    const auto relation = m_bodyRelations.find(relationId);
    if (relationId.isEmpty() || relation == m_bodyRelations.end()) return;
    const QString& name = relation->second.target;
    const auto bytes = m_package.part(name);
    if (!bytes) return;
    const Relations rels = readRelations(m_package, name);
    QXmlStreamReader xml(*bytes);
    m_variant = variant;
    if (xml.readNextStartElement()) readContainer(xml, rels, placement);
    m_variant = terdoc::kHeaderDefault;
    noteXmlError(xml, name);
}

bool Reader::enter(QXmlStreamReader& xml) {
    if (m_depth >= kMaxDepth) {
        xml.skipCurrentElement();
        return false;
    }
    ++m_depth;
    return true;
}

void Reader::readContainer(QXmlStreamReader& xml, const Relations& rels, unsigned placement) {
    if (!enter(xml)) return;
    while (xml.readNextStartElement()) readBlock(xml, rels, placement);
    --m_depth;
}

void Reader::readBlock(QXmlStreamReader& xml, const Relations& rels, unsigned placement) {
    const auto name = xml.name();
    if (name == QLatin1String("p"))
        readParagraph(xml, rels, placement);
    else if (name == QLatin1String("tbl"))
        readTable(xml, rels, placement);
    else if (name == QLatin1String("sdt") || name == QLatin1String("sdtContent") ||
             name == QLatin1String("customXml") || name == QLatin1String("tr") ||
             name == QLatin1String("tc"))
        readContainer(xml, rels, placement);  // tr and tc: a table flattened into a cell
    else
        xml.skipCurrentElement();
}

void Reader::startParagraph() {
    if (m_blockUsed) m_cursor.insertBlock(QTextBlockFormat(), charFormat());
    m_blockUsed = true;
}

void Reader::readParagraph(QXmlStreamReader& xml, const Relations& rels, unsigned placement) {
    if (!enter(xml)) return;
    startParagraph();
    m_attributes = {};
    m_attributes.placement = placement;
    m_attributes.variant = placement ? m_variant : terdoc::kHeaderDefault;
    m_paragraphApplied = false;
    m_markRun = {};
    m_paragraphRun = m_styles.paragraphRun({});
    ParaProps props = m_styles.paragraph({});
    bool endsSection = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("pPr") && !m_paragraphApplied) {
            QString style;
            const ParaProps direct = readParaProps(xml, &endsSection, &m_markRun, &style);
            if (!style.isEmpty()) {
                props = m_styles.paragraph(style);
                m_paragraphRun = m_styles.paragraphRun(style);
            }
            props.overlay(direct);
            props.applyTo(m_attributes);
            if (props.numbering && *props.numbering != QLatin1String("0")) {
                const auto bullet = m_numberingIsBullet.find(*props.numbering);
                m_attributes.list = bullet != m_numberingIsBullet.end() && bullet->second
                                        ? ListKind::Bullet
                                        : ListKind::Numbered;
            }
            continue;
        }
        if (!m_paragraphApplied) props.applyTo(m_attributes);
        applyParagraph();
        m_run = m_paragraphRun;
        readInline(xml, rels);
    }
    if (!m_paragraphApplied) props.applyTo(m_attributes);
    applyParagraph();
    if (m_cursor.block().length() <= 1) {
        RunProps mark = m_paragraphRun;
        mark.overlay(m_markRun);
        m_cursor.setBlockCharFormat(mark.charFormat());
    }
    if (endsSection && placement == 0) {
        ++m_section;
        m_cursor.insertBlock(QTextBlockFormat(), charFormat());
        m_blockUsed = false;
        startSection();
    }
    --m_depth;
}

// The paragraph's format goes on its block before its text, so that a page break inside it
// can carry the same format into the block it starts.
void Reader::applyParagraph() {
    if (m_paragraphApplied) return;
    m_paragraphApplied = true;
    QTextBlockFormat format;
    setParagraphAttributes(format, m_attributes);
    if (m_sectionStarted) {
        if (m_section < m_sections.size()) setPageSetup(format, m_sections[m_section].setup);
        if (m_section > 0) format.setProperty(kSectionBreakProperty, true);
        m_sectionStarted = false;
    }
    m_cursor.setBlockFormat(format);
    m_lists.place(m_cursor.block(), m_attributes.list);
}

}  // namespace rtf::docx

namespace rtf {

ReadResult readDocx(const QByteArray& data, terdoc::Document& document) {
    document.clear();
    docx::Package package(data);
    if (!package.isOpen()) return {false, package.error()};
    QTextDocument& text = document.text();
    text.setUndoRedoEnabled(false);
    QTextCursor edit(&text);
    edit.beginEditBlock();
    docx::Reader reader(package, document);
    const ReadResult result = reader.run();
    edit.endEditBlock();
    text.setUndoRedoEnabled(true);
    return result;
}

}  // namespace rtf
