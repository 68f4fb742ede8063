#pragma once

#include <QHash>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextTable>
#include <map>
#include <memory>
#include <vector>

#include "list_placer.h"
#include "reader_state.h"
#include "rtf/rtf.h"
#include "tokenizer.h"

namespace rtf {

class Reader {
public:
    Reader(QByteArrayView data, terdoc::Document& document);
    ReadResult run();

private:
    // reader.cpp: the main loop, groups, text.
    void openGroup();
    void closeGroup();
    void controlWord(const Token& token);
    void controlSymbol(const Token& token);
    void bytes(QByteArrayView text);
    void character(QChar c);
    void flushBytes();
    void flushText();
    bool skippingUnicode();
    void startCollector(Destination destination, int item = 0);
    void finishCollector(Collector& collector);
    QStringDecoder& decoderFor(int codepage);
    int currentCodepage() const;
    void fail(const QString& why);

    // reader_body.cpp: paragraphs, sections, character formats.
    QTextCharFormat charFormat(const CharProps& props);
    void insertText(const QString& text);
    void endParagraph();
    void applyParagraph();
    void startBodyPlacement(unsigned placement, unsigned variant);
    void finishPlacement();
    void endSection();
    void finishDocument();
    bool charWord(int word, const Token& token);
    bool paraWord(int word, const Token& token);
    bool sectionWord(int word, const Token& token);

    // reader_tables.cpp
    bool tableWord(int word, const Token& token);
    void ensureTable();
    void createTable();
    void markTableOpening();
    void ensureCell();
    void endCell();
    void endRow();
    void endTable();  // every open table, the innermost first
    void closeTable();
    int tableDepth() const { return m_table ? int(m_outerTables.size()) + 1 : 0; }
    void closeTablesTo(int depth);
    void openNestedTable();
    void startRowGrid();
    int gridColumnOf(int cell) const;
    void mergeRowCells();

    // reader_objects.cpp: fields, pictures, footnotes, bookmarks, information, tables of the
    // header.
    bool destinationWord(int word, const Token& token);
    bool objectWord(int word, const Token& token);
    void startHeaderFooter(int word, bool body);
    void startField();
    void startFieldResult();
    void classifyField(FieldContext& field, bool hasResult);
    void finishField();
    void finishPicture(const PictureProps& picture);
    void pictureText(QByteArrayView text);
    void headerTableText(const QString& text);
    bool shapeWord(int word, const Token& token);
    void openShapeFrame();
    void finishShape();
    void endTableEntry();

    Tokenizer m_tokens;
    // Held by reference, so the document must outlive the reader.
    terdoc::Document& m_document;
    QTextCursor m_cursor;
    ReadResult m_result{true, {}};

    std::vector<GroupState> m_groups;
    GroupState m_state;
    int m_overflow = 0;  // groups opened beyond the nesting limit
    bool m_starPending = false;
    int m_unicodeToSkip = 0;

    QByteArray m_pendingBytes;
    QString m_pendingText;
    std::vector<Collector> m_collectors;

    // Header tables.
    int m_ansiCodepage = 1252;
    int m_defaultFont = 0;
    // Keyed by the \f number, since font numbers may have gaps; colours and authors are numbered
    // by their position instead.
    std::map<int, FontEntry> m_fonts;
    std::vector<QColor> m_colors;
    QString m_tableEntry;  // a font or author name up to its ';'
    int m_colorParts[3] = {0, 0, 0};
    // Tells an entry of explicit zeros, which is black, from an empty one, which means no colour.
    bool m_colorHasParts = false;
    // An author's index is its place in the table, so blank entries have to stay.
    std::vector<QString> m_authors;
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
    std::map<int, bool> m_listIsBullet;  // \listid -> bullet
    std::map<int, int> m_overrideList;   // \ls -> \listid
    int m_listId = 0;
    bool m_listLevelSeen = false;
    bool m_listBullet = false;

    // Body.
    CharProps m_formatProps;
    QTextCharFormat m_format;
    bool m_formatValid = false;
    terdoc::PageSetup m_documentSetup;
    terdoc::PageSetup m_sectionSetup;
    bool m_pageBreakPending = false;
    bool m_sectionPending = false;  // the next paragraph begins a new section
    bool m_blockHasContent = false;
    ListPlacer m_lists;
    int m_lastFrameBlock = -1;
    int m_lastFrameId = 0;
    terdoc::FrameGeometry m_lastFrame;
    std::vector<FieldContext> m_fields;
    std::vector<std::pair<QString, int>> m_openBookmarks;
    int m_footnoteCount = 0;
    ShapeState m_shape;

    // Tables.
    QTextTable* m_table = nullptr;
    int m_row = 0;
    int m_column = 0;
    bool m_rowPending = false;
    bool m_cellOpen = false;  // a \row has ended the last row; the next cell starts a new one
    std::vector<CellDef> m_rowDef;
    CellDef m_cellDef;
    int m_cellBorderSide = -1;
    std::vector<std::vector<CellDef>> m_tableRows;
    // The right edges of the table's columns: every edge of every row so far, so that each row
    // keeps its own cells, a cell that reaches over several columns spanning them.
    std::vector<int> m_gridEdges;
    int m_afterTable = -1;  // where the text goes on after the table last closed
    // The tables that hold the current one in their cells, outermost first, as they stand.
    struct OuterTable {
        QTextTable* table;
        int row, column;
        bool rowPending, cellOpen;
        std::vector<CellDef> rowDef;
        std::vector<std::vector<CellDef>> tableRows;
        std::vector<int> gridEdges;
    };
    std::vector<OuterTable> m_outerTables;
};

}  // namespace rtf
