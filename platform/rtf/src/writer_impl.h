#pragma once

#include <QByteArray>
#include <QHash>
#include <QTextBlock>
#include <QTextTable>
#include <vector>

#include "terdoc/document.h"
#include "terdoc/formats.h"

namespace rtf {

// The character attributes that RTF carries, as indexes into the writer's tables.
struct CharKey {
    int font = 0;
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false;
    terdoc::Script script = terdoc::Script::Normal;
    int foreground = 0, highlight = 0;
    unsigned ownBits = 0;
    int revision = 0, author = 0, time = 0;
    bool operator==(const CharKey&) const = default;
};

class Writer {
public:
    explicit Writer(const terdoc::Document& document) : m_document(document) {}
    QByteArray run();

private:
    struct Item {
        QTextBlock block;
        QTextTable* table = nullptr;
        QTextFrame* frame = nullptr;  // a text frame placed on the page
    };
    struct BookmarkEvent {
        int position;
        bool start;
        QString name;
    };

    // writer.cpp
    void collectTables();
    void noteFormat(const QTextCharFormat& format);
    void writeHeader();
    void writeInfo();
    void writeSections();
    void writeSectionSetup(const terdoc::PageSetup& setup);
    void writeHeadersFooters(const std::vector<Item>& items, size_t begin, size_t end,
                             bool facingPages);
    static terdoc::Placement placementOfItem(const Item& item);
    static bool keptAroundTable(const std::vector<Item>& items, size_t i, size_t first,
                                size_t last);
    CharKey keyOf(const QTextCharFormat& format) const;

    // writer_text.cpp
    void writeParagraph(const QTextBlock& block, const char* terminator, bool inTable);
    void writeParagraphProps(const QTextBlock& block, bool inTable);
    void writeFragmentText(const QTextFragment& fragment);
    void writeObject(const QTextCharFormat& format);
    void writePicture(int id);
    void setChars(const QTextCharFormat& format);
    void setHref(const QString& href);
    void bookmarksUpTo(int position);
    void word(const char* name);
    void word(const char* name, int param);
    void raw(const char* text);
    void text(const QString& text);
    void character(QChar c);

    // writer_tables.cpp
    // A table in the body at depth 1; one in a cell of a table at depth 2, and so on.
    void writeTable(QTextTable* table, int depth = 1);
    void writeRowDefinition(QTextTable* table, int row);
    void writeShape(QTextFrame* frame);

    const terdoc::Document& m_document;
    QByteArray m_out;
    int m_tableDepth = 1;      // of the table whose paragraphs are being written
    bool m_needSpace = false;  // a control word waits for its delimiter

    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    std::vector<QRgb> m_colors;
    QHash<QRgb, int> m_colorIndex;
    QStringList m_authors;
    QHash<QString, int> m_authorIndex;

    CharKey m_current;
    QString m_href;
    CharKey m_hrefSaved;
    std::vector<BookmarkEvent> m_bookmarks;
    size_t m_nextBookmark = 0;
};

}  // namespace rtf
