#include "terdoc/document.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

namespace terdoc {

namespace {

struct SetupField {
    int property;
    int PageSetup::*member;
};
constexpr SetupField kSetupFields[] = {
    {kPageWidthProperty, &PageSetup::width},
    {kPageHeightProperty, &PageSetup::height},
    {kMarginLeftProperty, &PageSetup::marginLeft},
    {kMarginRightProperty, &PageSetup::marginRight},
    {kMarginTopProperty, &PageSetup::marginTop},
    {kMarginBottomProperty, &PageSetup::marginBottom},
    {kHeaderDistanceProperty, &PageSetup::headerDistance},
    {kFooterDistanceProperty, &PageSetup::footerDistance},
    {kFirstPageNumberProperty, &PageSetup::firstPageNumber},
};

// A picture that cannot be drawn (a metafile) shows as a grey box of its size.
QImage placeholder(const Picture& picture) {
    const int w = std::clamp(int(twipsToLayout(picture.width)), 1, 4000);
    const int h = std::clamp(int(twipsToLayout(picture.height)), 1, 4000);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    return image;
}

}  // namespace

PageSetup pageSetupOf(const QTextBlockFormat& format) {
    PageSetup setup;
    for (const SetupField& f : kSetupFields)
        if (format.hasProperty(f.property)) setup.*f.member = format.intProperty(f.property);
    setup.landscape = format.boolProperty(kLandscapeProperty);
    setup.titlePage = format.boolProperty(kTitlePageProperty);
    setup.facingPages = format.boolProperty(kFacingPagesProperty);
    const int kind = format.intProperty(kSectionBreakKindProperty);
    if (kind > 0 && kind <= int(SectionBreak::Odd)) setup.breakKind = SectionBreak(kind);
    return setup;
}

void setPageSetup(QTextBlockFormat& format, const PageSetup& setup) {
    const PageSetup defaults;
    for (const SetupField& f : kSetupFields) {
        if (setup.*f.member != defaults.*f.member)
            format.setProperty(f.property, setup.*f.member);
        else
            format.clearProperty(f.property);
    }
    const std::pair<int, bool> flags[] = {{kLandscapeProperty, setup.landscape},
                                          {kTitlePageProperty, setup.titlePage},
                                          {kFacingPagesProperty, setup.facingPages}};
    for (const auto& [property, on] : flags) {
        if (on)
            format.setProperty(property, true);
        else
            format.clearProperty(property);
    }
    if (setup.breakKind != SectionBreak::Page)
        format.setProperty(kSectionBreakKindProperty, int(setup.breakKind));
    else
        format.clearProperty(kSectionBreakKindProperty);
}

bool startsSection(const QTextBlock& block) {
    return block.blockNumber() == 0 || block.blockFormat().boolProperty(kSectionBreakProperty);
}

Placement placementOf(const QTextBlock& block) {
    const ParagraphAttributes a = paragraphAttributes(block.blockFormat());
    return {a.placement, a.placement ? a.variant : kHeaderDefault};
}

Placement placementOf(const QTextTable& table) {
    return placementOf(table.cellAt(0, 0).firstCursorPosition().block());
}

void setPlacement(QTextTable& table, Placement placement) {
    const QTextDocument* text = table.document();
    for (QTextBlock block = text->findBlock(table.firstPosition());
         block.isValid() && block.position() < table.lastPosition(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        ParagraphAttributes a = paragraphAttributes(format);
        a.placement = placement.placement;
        a.variant = placement.placement ? placement.variant : kHeaderDefault;
        setParagraphAttributes(format, a);
        QTextCursor(block).setBlockFormat(format);
    }
}

namespace {

// Qt's clone leaves an empty first paragraph with the default format (a rule drawn as an empty
// paragraph's border lost it). Its list stays the copy's own.
void keepFirstFormat(const QTextBlock& original, QTextDocument& copy) {
    const QTextBlock first = copy.begin();
    if (first.length() > 1) return;
    QTextBlockFormat format = original.blockFormat();
    format.clearProperty(QTextFormat::ObjectIndex);
    const QTextBlockFormat copied = first.blockFormat();
    if (copied.hasProperty(QTextFormat::ObjectIndex))
        format.setProperty(QTextFormat::ObjectIndex, copied.property(QTextFormat::ObjectIndex));
    if (format != copied) QTextCursor(&copy).setBlockFormat(format);
}

}  // namespace

std::unique_ptr<QTextDocument> cloneText(const QTextDocument& source) {
    const QTextBlock only = source.begin();
    if (!source.isEmpty() || !only.blockFormat().hasProperty(QTextFormat::ObjectIndex)) {
        std::unique_ptr<QTextDocument> copy(source.clone());
        keepFirstFormat(only, *copy);
        return copy;
    }
    // Cloned without the paragraph's format, which then goes in through the copy's own list.
    QTextBlockFormat format = only.blockFormat();
    format.clearProperty(QTextFormat::ObjectIndex);
    QTextDocument empty;
    empty.setDefaultFont(source.defaultFont());
    empty.setDocumentMargin(source.documentMargin());
    empty.setDefaultTextOption(source.defaultTextOption());
    empty.setUseDesignMetrics(source.useDesignMetrics());
    empty.setIndentWidth(source.indentWidth());
    std::unique_ptr<QTextDocument> copy(empty.clone());
    QTextCursor cursor(copy.get());
    cursor.setBlockFormat(format);
    cursor.setBlockCharFormat(only.charFormat());
    if (const QTextList* list = only.textList()) cursor.createList(list->format());
    return copy;
}

QTextFrameFormat placedFrameFormat(const FrameGeometry& geometry) {
    QTextFrameFormat format;
    format.setProperty(kFrameXProperty, geometry.x);
    format.setProperty(kFrameYProperty, geometry.y);
    format.setProperty(kFrameWidthProperty, geometry.width);
    format.setProperty(kFrameHeightProperty, geometry.height);
    format.setWidth(twipsToLayout(geometry.width));
    format.setBorder(1);
    format.setPosition(QTextFrameFormat::FloatLeft);
    return format;
}

QString pictureResourceName(int id) {
    return QStringLiteral("terpic:%1").arg(id);
}

Document::Document() : m_text(std::make_unique<QTextDocument>()) {
    registerObjectHandlers(*m_text);
    clear();
}

Document::~Document() = default;

QTextCharFormat Document::defaultCharFormat() {
    QTextCharFormat format;
    format.setFontFamilies(QStringList{QStringLiteral("Arial")});
    format.setFontPointSize(12);
    return format;
}

QFont Document::defaultFont(const QString& face, int points) {
    QFont font(face);
    font.setPointSize(points);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void Document::clear() {
    m_bookmarks.clear();
    m_text->clear();
    m_text->setDocumentMargin(0);
    m_text->setDefaultFont(defaultFont(QStringLiteral("Arial"), 12));
    QTextCursor cursor(m_text.get());
    cursor.setBlockCharFormat(defaultCharFormat());
    m_info.clear();
    m_pictures.clear();
    m_frames.clear();
}

QString Document::info(int item) const {
    const auto it = m_info.find(item);
    return it == m_info.end() ? QString() : it->second;
}

void Document::setInfo(int item, const QString& value) {
    if (value.isEmpty())
        m_info.erase(item);
    else
        m_info[item] = value;
}

std::vector<Section> Document::sections() const {
    std::vector<Section> result;
    for (QTextBlock block = m_text->begin(); block.isValid(); block = block.next())
        if (startsSection(block))
            result.push_back({block.blockNumber(), pageSetupOf(block.blockFormat())});
    return result;
}

int Document::addPicture(const Picture& picture) {
    const int id = m_pictures.empty() ? 1 : m_pictures.rbegin()->first + 1;
    setPicture(id, picture);
    return id;
}

void Document::setPicture(int id, const Picture& picture) {
    m_pictures[id] = picture;
    QImage image;
    const bool drawable = picture.type != PictureType::Wmf && picture.type != PictureType::Emf;
    if (!drawable || !image.loadFromData(picture.data)) image = placeholder(picture);
    m_text->addResource(QTextDocument::ImageResource, QUrl(pictureResourceName(id)), image);
}

void Document::setPictureSize(int id, int width, int height) {
    const auto it = m_pictures.find(id);
    if (it == m_pictures.end()) return;
    it->second.width = width;
    it->second.height = height;
}

const Picture* Document::picture(int id) const {
    const auto it = m_pictures.find(id);
    return it == m_pictures.end() ? nullptr : &it->second;
}

void Document::insertPicture(QTextCursor& cursor, int id) {
    const Picture* pic = picture(id);
    if (!pic) return;
    QTextImageFormat format;
    format.merge(cursor.charFormat());
    format.setObjectType(QTextFormat::ImageObject);
    format.setName(pictureResourceName(id));
    format.setWidth(twipsToLayout(pic->width));
    format.setHeight(twipsToLayout(pic->height));
    format.setProperty(kPictureIdProperty, id);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

void Document::addBookmark(const QString& name, int start, int end) {
    removeBookmark(name);
    const int last = m_text->characterCount() - 1;
    start = std::clamp(start, 0, last);
    end = std::clamp(end, start, last);
    // Text typed at a bookmark's edge stays outside it; this also lets a reader that appends
    // at the bookmark's position leave it where it was set. Qt keeps only a cursor's position,
    // not its anchor, on insertion: each edge has a cursor of its own.
    auto edge = [&](int position) {
        QTextCursor cursor(m_text.get());
        cursor.setPosition(position);
        cursor.setKeepPositionOnInsert(true);
        return cursor;
    };
    m_bookmarks.push_back({name, edge(start), edge(end)});
}

bool Document::removeBookmark(const QString& name) {
    const auto it = std::find_if(m_bookmarks.begin(), m_bookmarks.end(),
                                 [&](const BookmarkMark& b) { return b.name == name; });
    if (it == m_bookmarks.end()) return false;
    m_bookmarks.erase(it);
    return true;
}

std::vector<Bookmark> Document::bookmarks() const {
    std::vector<Bookmark> result;
    for (const BookmarkMark& b : m_bookmarks)
        result.push_back(
            {b.name, b.start.position(), std::max(b.start.position(), b.end.position())});
    std::stable_sort(result.begin(), result.end(),
                     [](const Bookmark& a, const Bookmark& b) { return a.start < b.start; });
    return result;
}

int Document::addFrame(const FrameGeometry& geometry) {
    const int id = m_frames.empty() ? 1 : m_frames.rbegin()->first + 1;
    m_frames[id] = geometry;
    return id;
}

const FrameGeometry* Document::frame(int id) const {
    const auto it = m_frames.find(id);
    return it == m_frames.end() ? nullptr : &it->second;
}

void Document::setFrame(int id, const FrameGeometry& geometry) {
    m_frames[id] = geometry;
}

}  // namespace terdoc
