#pragma once
// The control's document: the text with its formats in a QTextDocument, plus what QTextDocument
// has no notion of: document information, sections with their page set-up, pictures kept in their
// original bytes, bookmarks and frames.

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrameFormat>
#include <QTextTable>
#include <map>
#include <memory>
#include <vector>

namespace terdoc {

// How a section begins: on a new page, on the same page (continuous), in the next column, or on
// the next even or odd page.
enum class SectionBreak { Page, None, Column, Even, Odd };

struct PageSetup {
    int width = 12240;  // twips
    int height = 15840;
    bool landscape = false;
    int marginLeft = 1800;
    int marginRight = 1800;
    int marginTop = 1440;
    int marginBottom = 1440;
    int headerDistance = 720;
    int footerDistance = 720;
    int firstPageNumber = 0;   // 0 = continue the numbering of the previous section
    bool titlePage = false;    // the first page has a header and footer of its own
    bool facingPages = false;  // even pages have their own header and footer (whole document)
    SectionBreak breakKind = SectionBreak::Page;
    bool operator==(const PageSetup&) const = default;

    int contentWidth() const { return width - marginLeft - marginRight; }
    int contentHeight() const { return height - marginTop - marginBottom; }
    // A section that begins on the page where the one before ends: a continuous break on the
    // same paper and margins (with one column, a column break is a new page).
    bool continues(const PageSetup& before) const {
        return breakKind == SectionBreak::None && width == before.width &&
               height == before.height && landscape == before.landscape &&
               marginLeft == before.marginLeft && marginRight == before.marginRight &&
               marginTop == before.marginTop && marginBottom == before.marginBottom;
    }
};

struct Section {
    int firstBlock = 0;
    PageSetup setup;
};

// The page set-up of a paragraph that starts a section (the first paragraph of the document
// always does).
PageSetup pageSetupOf(const QTextBlockFormat& format);
void setPageSetup(QTextBlockFormat& format, const PageSetup& setup);
bool startsSection(const QTextBlock& block);

// Whether text stands in the body or in a header or footer, and for which pages (kParaHeader or
// kParaFooter, terdoc::HeaderVariant), as its paragraphs are marked.
struct Placement {
    unsigned placement = 0;
    unsigned variant = 0;
    bool operator==(const Placement&) const = default;
};
Placement placementOf(const QTextBlock& block);
// A table stands whole in the body or in one header or footer: where its first paragraph does.
Placement placementOf(const QTextTable& table);
// Marks every paragraph of the table's cells, those of tables in them too.
void setPlacement(QTextTable& table, Placement placement);

enum class PictureType { Png, Jpeg, Bmp, Gif, Wmf, Emf };

struct Picture {
    PictureType type = PictureType::Png;
    QByteArray data;  // the file's bytes as read (a BMP with its file header)
    int width = 0;    // shown size, twips
    int height = 0;
    int sourceWidth = 0;   // the picture's own size: pixels, or hundredths of a millimetre for
    int sourceHeight = 0;  // metafiles
    bool operator==(const Picture&) const = default;
};

struct Bookmark {
    QString name;
    int start = 0;  // document positions
    int end = 0;
};

struct FrameGeometry {
    int x = 0;  // twips from the page's top-left corner
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const FrameGeometry&) const = default;
};

class Document {
public:
    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

    QTextDocument& text() { return *m_text; }
    const QTextDocument& text() const { return *m_text; }

    // Empties the document and gives it the new-document defaults.
    void clear();
    // The character format of a new document: Arial, 12 points.
    static QTextCharFormat defaultCharFormat();
    // The default font of the control's texts. Latin text is drawn without the ligatures some
    // fonts make of "fi", "ff" or "fl": in a PDF those are single characters of the text
    // layer, and a search or copy of the PDF would miss the words that hold them.
    static QFont defaultFont(const QString& face, int points);

    QString info(int item) const;
    void setInfo(int item, const QString& value);

    std::vector<Section> sections() const;

    int addPicture(const Picture& picture);
    const Picture* picture(int id) const;
    // Replaces a picture's bytes or size; the characters that show it keep their own size.
    void setPicture(int id, const Picture& picture);
    // Changes the size a picture is shown and saved at (twips); its bytes stay as they are.
    void setPictureSize(int id, int width, int height);
    // Inserts the picture at the cursor, at its shown size.
    void insertPicture(QTextCursor& cursor, int id);

    void addBookmark(const QString& name, int start, int end);
    bool removeBookmark(const QString& name);
    // In order of their start.
    std::vector<Bookmark> bookmarks() const;

    int addFrame(const FrameGeometry& geometry);
    const FrameGeometry* frame(int id) const;
    void setFrame(int id, const FrameGeometry& geometry);
    int frameCount() const { return int(m_frames.size()); }

private:
    struct BookmarkMark {
        QString name;
        QTextCursor start;  // follow edits
        QTextCursor end;
    };

    std::unique_ptr<QTextDocument> m_text;
    std::map<int, QString> m_info;
    std::map<int, Picture> m_pictures;
    std::vector<BookmarkMark> m_bookmarks;
    std::map<int, FrameGeometry> m_frames;
};

// A copy of a text with its formats, objects and pictures. QTextDocument::clone of a text that is
// one empty paragraph gives the copy that paragraph's format as it stands, list and all, and the
// list's object number then means nothing in the copy (a crash when the copy is laid out or
// cloned again).
std::unique_ptr<QTextDocument> cloneText(const QTextDocument& source);

// The format of a text frame placed at `geometry` (x and y from the page's margins), as the
// control draws it: out of the flow, with a thin border.
QTextFrameFormat placedFrameFormat(const FrameGeometry& geometry);

// The resource name under which a picture is drawn.
QString pictureResourceName(int id);

}  // namespace terdoc
