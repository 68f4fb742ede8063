#pragma once
// The reader of a ".docx" package into the control's document model.

#include <QTextCursor>
#include <QXmlStreamReader>
#include <map>
#include <tuple>
#include <vector>

#include "docx_package.h"
#include "docx_props.h"
#include "docx_styles.h"
#include "list_placer.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/objects.h"

class QTextList;

namespace rtf::docx {

struct SectionInfo {
    terdoc::PageSetup setup;
    // Relationship ids of the header and footer of each kind of page (terdoc::HeaderVariant).
    QString header[terdoc::kHeaderVariantCount], footer[terdoc::kHeaderVariantCount];
};

// A field spread over runs: begin, instruction, separate, result, end.
struct ComplexField {
    int stage = 0;   // 0 none, 1 instruction, 2 result
    int nested = 0;  // fields opened inside this one, read as part of it
    QString instruction;
    QString result;
    terdoc::FieldKind kind = terdoc::FieldKind::Data;
    QString name;
    bool object = false;  // becomes a field of the model; otherwise its result is plain text
    bool resultSeen = false;
};

class Reader {
public:
    Reader(Package& package, terdoc::Document& document);
    ReadResult run();

private:
    // docx_reader.cpp: the parts, sections and paragraphs.
    // The main part's related part of a type, or where packages usually keep it.
    QString relatedPart(const char* type, const char* fallback) const;
    void readNumbering();
    void scanSections(const QByteArray& body);
    void readSectionProps(QXmlStreamReader& xml, SectionInfo& info);
    void startSection();
    bool readFacingPages() const;
    void readPart(const QString& relationId, unsigned placement, unsigned variant);
    bool enter(QXmlStreamReader& xml);  // false: nested too deep, the element is skipped
    // The block elements inside the current one; one block element (paragraph, table, content
    // control).
    void readContainer(QXmlStreamReader& xml, const Relations& rels, unsigned placement);
    void readBlock(QXmlStreamReader& xml, const Relations& rels, unsigned placement);
    void readParagraph(QXmlStreamReader& xml, const Relations& rels, unsigned placement);
    void startParagraph();
    void applyParagraph();
    void noteXmlError(const QXmlStreamReader& xml, const QString& part);

    // docx_inline.cpp: runs, fields, links, pictures.
    void readInline(QXmlStreamReader& xml, const Relations& rels);
    void readChildren(QXmlStreamReader& xml, const Relations& rels);
    void readRun(QXmlStreamReader& xml, const Relations& rels);
    void readSimpleField(QXmlStreamReader& xml, const Relations& rels);
    void readRevision(QXmlStreamReader& xml, const Relations& rels);
    void readDrawing(QXmlStreamReader& xml, const Relations& rels);
    void fieldChar(const QString& type);
    void pageBreak();
    void flushBookmarks();
    void insertText(const QString& text);
    void insertField(terdoc::FieldKind kind, const QString& name, const QString& text);
    QTextCharFormat charFormat() const;

    // docx_tables.cpp
    void readTable(QXmlStreamReader& xml, const Relations& rels, unsigned placement);
    Borders tableBorders(QXmlStreamReader& xml) const;  // of a <tblPr>

    Package& m_package;
    terdoc::Document& m_document;
    QTextCursor m_cursor;
    ReadResult m_result{true, {}};
    Styles m_styles;
    Relations m_bodyRelations;
    std::map<QString, bool> m_numberingIsBullet;  // numbering instance id -> bullet
    std::vector<SectionInfo> m_sections;
    size_t m_section = 0;
    unsigned m_variant = terdoc::kHeaderDefault;  // of the header or footer part being read
    bool m_sectionStarted = false;                // the next paragraph is the first of a section
    bool m_blockUsed = false;  // the cursor's paragraph already holds one of the file's
    int m_depth = 0;
    // Reading a table's cells. (Qt's frame of a position is not up to date inside the edit
    // block that the whole reading is.)
    bool m_inTable = false;

    // The paragraph being read.
    terdoc::ParagraphAttributes m_attributes;
    bool m_paragraphApplied = false;
    RunProps m_paragraphRun;  // the paragraph style's run properties
    RunProps m_markRun;       // the paragraph mark's, for an empty paragraph
    RunProps m_run;           // the run being read
    QString m_href;
    terdoc::Revision m_revision;
    ComplexField m_field;

    std::map<QString, std::pair<QString, int>> m_openBookmarks;  // id -> name, start
    // Bookmarks go into the model once the text is in: the model follows each one's edges
    // through every insertion, which would make reading quadratic. The reader only appends, so
    // positions taken before stay right; only merging table cells moves text, and flushes them
    // first.
    std::vector<terdoc::Bookmark> m_pendingBookmarks;
    int m_bookmarkCount = 0;
    std::map<std::tuple<QString, int, int>, int> m_pictures;  // part, width, height -> id
    ListPlacer m_lists;
};

}  // namespace rtf::docx
