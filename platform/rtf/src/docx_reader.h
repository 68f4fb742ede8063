#pragma once
// The DOCX reader's state, shared by its three files: the package and paragraphs, the runs
// inside paragraphs, and tables.

#include <QColor>
#include <QTextCursor>
#include <QTextList>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "zip_package.h"

namespace rtf::docx {

using namespace terdoc;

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

int intAttr(const QXmlStreamReader& xml, const char* name, int fallback = 0);
QString attr(const QXmlStreamReader& xml, const char* name);
bool onAttr(const QXmlStreamReader& xml);
QColor highlightColour(const QString& name);
Relations readRelations(const ZipPackage& package, const QString& part);
// Reads a field instruction: true when it makes a field of the model (its kind and name), or
// gives a hyperlink's target.
bool classify(const QString& instruction, FieldKind& kind, QString& name, QString& href);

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

}  // namespace rtf::docx
