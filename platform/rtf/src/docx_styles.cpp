#include "docx_styles.h"

#include <algorithm>

namespace rtf::docx {

namespace {

constexpr int kMaxStyleChain = 32;

}  // namespace

void Styles::read(const QByteArray& part) {
    // Every rPr and pPr outside a style is one of the document's defaults.
    QXmlStreamReader xml(part);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("rPr"))
            m_defaultRun = readRunProps(xml);
        else if (name == QLatin1String("pPr"))
            m_defaultPara = readParaProps(xml, nullptr, nullptr, nullptr);
        else if (name == QLatin1String("style"))
            readStyle(xml);
    }
}

void Styles::readStyle(QXmlStreamReader& xml) {
    const QString type = attribute(xml, "type");
    const QString id = attribute(xml, "styleId");
    const QString defaultFlag = attribute(xml, "default");
    const bool isDefault =
        defaultFlag == QLatin1String("1") || defaultFlag == QLatin1String("true");
    Style style;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("rPr")) {
            style.run = readRunProps(xml);
        } else if (name == QLatin1String("pPr")) {
            style.para = readParaProps(xml, nullptr, nullptr, nullptr);
        } else if (name == QLatin1String("tblPr")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("tblBorders"))
                    style.borders = readBorders(xml);
                else
                    xml.skipCurrentElement();
            }
        } else {
            if (name == QLatin1String("basedOn")) style.basedOn = attribute(xml, "val");
            xml.skipCurrentElement();
        }
    }
    if (type == QLatin1String("paragraph")) {
        if (isDefault) m_defaultParagraphStyle = id;
        m_paragraphStyles[id] = std::move(style);
    } else if (type == QLatin1String("character")) {
        m_characterStyles[id] = std::move(style);
    } else if (type == QLatin1String("table")) {
        m_tableStyles[id] = std::move(style);
    }
}

std::vector<const Styles::Style*> Styles::chain(const std::map<QString, Style>& styles,
                                                const QString& id) const {
    std::vector<const Style*> result;
    QString next = id;
    while (int(result.size()) < kMaxStyleChain) {
        const auto it = styles.find(next);
        if (it == styles.end()) break;
        if (std::find(result.begin(), result.end(), &it->second) != result.end()) break;
        result.push_back(&it->second);
        next = it->second.basedOn;
    }
    std::reverse(result.begin(), result.end());
    return result;
}

QString Styles::paragraphStyle(const QString& styleId) const {
    return m_paragraphStyles.count(styleId) ? styleId : m_defaultParagraphStyle;
}

ParaProps Styles::paragraph(const QString& styleId) const {
    ParaProps p = m_defaultPara;
    const QString id = paragraphStyle(styleId);
    for (const Style* s : chain(m_paragraphStyles, id)) p.overlay(s->para);
    return p;
}

RunProps Styles::paragraphRun(const QString& styleId) const {
    RunProps r = m_defaultRun;
    const QString id = paragraphStyle(styleId);
    for (const Style* s : chain(m_paragraphStyles, id)) r.overlay(s->run);
    return r;
}

RunProps Styles::characterRun(const QString& styleId) const {
    RunProps r;
    for (const Style* s : chain(m_characterStyles, styleId)) r.overlay(s->run);
    return r;
}

Borders Styles::tableBorders(const QString& styleId) const {
    Borders b;
    for (const Style* s : chain(m_tableStyles, styleId)) b.overlay(s->borders);
    return b;
}

}  // namespace rtf::docx
