#pragma once
// The styles of a ".docx" package: the document's defaults, and paragraph, character and table
// styles with their inheritance.

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

#include "docx_props.h"

namespace rtf::docx {

class Styles {
public:
    void read(const QByteArray& part);
    // The style's properties over the document's defaults; an empty or unknown id is the
    // default paragraph style.
    ParaProps paragraph(const QString& styleId) const;
    RunProps paragraphRun(const QString& styleId) const;
    RunProps characterRun(const QString& styleId) const;
    Borders tableBorders(const QString& styleId) const;

private:
    struct Style {
        QString basedOn;
        ParaProps para;
        RunProps run;
        Borders borders;  // of a table style
    };
    void readStyle(QXmlStreamReader& xml);
    // A known paragraph style, or the default one.
    QString paragraphStyle(const QString& styleId) const;
    // The chain of styles from the farthest ancestor to `id`, without loops.
    std::vector<const Style*> chain(const std::map<QString, Style>& styles,
                                    const QString& id) const;

    ParaProps m_defaultPara;
    RunProps m_defaultRun;
    QString m_defaultParagraphStyle;
    std::map<QString, Style> m_paragraphStyles;
    std::map<QString, Style> m_characterStyles;
    std::map<QString, Style> m_tableStyles;
};

}  // namespace rtf::docx
