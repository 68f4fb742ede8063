#include "placed_frames.h"

#include "frames.h"
#include "page_setup.h"

#include "terdoc/objects.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextObjectInterface>

#include <algorithm>
#include <optional>

namespace ter {

namespace {

constexpr int kHiddenObject = QTextFormat::UserObject + 90;
constexpr int kFloatObject = QTextFormat::UserObject + 91;
constexpr int kFloatWidth = QTextFormat::UserProperty + 70;
constexpr int kFloatHeight = QTextFormat::UserProperty + 71;
// Room kept between a frame and the text beside, above and below it: an eighth of an inch.
constexpr double kGap = 12;
// Text is not set in a narrower column beside a frame (half an inch); it goes below instead.
constexpr double kNarrowestColumn = 48;
// Pagination settles in two or three passes; a document that keeps moving stops here.
constexpr int kMaxPasses = 6;
constexpr double kEpsilon = 0.01;

// Sizes a float from its format and draws nothing.
class FloatSpace : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        return {format.doubleProperty(kFloatWidth), format.doubleProperty(kFloatHeight)};
    }
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

// The frame's content alone, laid out at the frame's width. Cloning keeps the body's pictures.
std::unique_ptr<QTextDocument> contentOf(const QTextDocument& body, const QTextFrame& frame,
                                         double width) {
    std::unique_ptr<QTextDocument> content(body.clone());
    QTextCursor all(content.get());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    QTextCursor source(const_cast<QTextDocument*>(&body));
    source.setPosition(frame.firstPosition());
    source.setPosition(frame.lastPosition(), QTextCursor::KeepAnchor);
    QTextCursor(content.get()).insertFragment(source.selection());
    terdoc::registerObjectHandlers(*content);
    content->setDocumentMargin(0);
    content->setTextWidth(width);
    return content;
}

QRectF lineRect(const QTextDocument& document, int qtPosition) {
    const QTextBlock block = document.findBlock(qtPosition);
    if (!block.isValid() || !block.layout()) return {};
    const int offset = qtPosition - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(offset);
    if (!line.isValid()) return {};
    const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
    return QRectF(blockRect.left() + line.cursorToX(offset), blockRect.top() + line.y(), 1,
                  line.height());
}

// Stands each character of a range in for an object that no handler draws or sizes, so that the
// range keeps its positions but shows nothing (not even invisible text in a PDF).
void hideText(QTextDocument& document, int first, int last) {
    struct Run {
        int position;
        int length;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    for (QTextBlock block = document.findBlock(first); block.isValid() && block.position() < last;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            runs.push_back({fragment.position(), fragment.length(), fragment.charFormat()});
        }
    }
    for (Run& run : runs) {
        QTextCursor cursor(&document);
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        run.format.setObjectType(kHiddenObject);
        cursor.insertText(QString(run.length, QChar::ObjectReplacementCharacter), run.format);
    }
}

// Leaves the frames of a layout copy in place (positions stay the same) but taking no room and
// showing nothing.
void takeOutOfFlow(QTextDocument& layoutCopy) {
    for (QTextFrame* frame : textFrames(layoutCopy)) {
        QTextFrameFormat format = frame->frameFormat();
        format.setWidth(0);
        format.setHeight(0);
        format.setBorder(0);
        format.setPadding(0);
        format.setMargin(0);
        frame->setFrameFormat(format);
        hideText(layoutCopy, frame->firstPosition(), frame->lastPosition());
    }
}

struct LineStart {
    int position;  // in the copy
    double top;
};

// The line of the copy that stands at `top` on the page that starts at pageTop, or else the
// first one below it before `bottom`. Only lines of the body's own paragraphs count: a float's
// character can only stand in one of them (tables below it are moved below the float).
std::optional<LineStart> lineAt(const QTextDocument& copy, double pageTop, double top,
                                double bottom) {
    std::optional<LineStart> above, below;
    const QTextFrame* root = copy.rootFrame();
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
        if (!block.layout() || QTextCursor(block).currentFrame() != root) continue;
        const QRectF rect = copy.documentLayout()->blockBoundingRect(block);
        if (rect.bottom() < pageTop) continue;
        if (rect.top() >= bottom) break;
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const double y = rect.top() + line.y();
            if (y < pageTop - kEpsilon || y >= bottom) continue;
            const LineStart start{block.position() + line.textStart(), y};
            if (y <= top + kEpsilon)
                above = start;
            else if (!below)
                below = start;
        }
    }
    return above ? above : below;
}

}  // namespace

// Where the lines of the body keep clear of frames: from the top to the bottom of the frames
// with their gap, and from the side's edge of the text area to their far side.
struct PlacedFrames::Band {
    int page;
    bool right;
    double top;
    double bottom;
    double extent;
};

PlacedFrames::PlacedFrames() = default;
PlacedFrames::~PlacedFrames() = default;
PlacedFrames::PlacedFrames(PlacedFrames&&) noexcept = default;
PlacedFrames& PlacedFrames::operator=(PlacedFrames&&) noexcept = default;

bool PlacedFrames::isFloat(const QTextCharFormat& format) {
    return format.objectType() == kFloatObject;
}

void PlacedFrames::place(const QTextDocument& body, QPointF origin, QSizeF content) {
    m_frames.clear();
    m_origin = origin;
    m_content = content;
    for (QTextFrame* frame : textFrames(body)) {
        const QTextFrameFormat format = frame->frameFormat();
        const double width = std::max(1.0, twipsToPixels(format.intProperty(kFrameWidth)));
        auto frameContent = contentOf(body, *frame, width);
        const double height = std::max(twipsToPixels(format.intProperty(kFrameHeight)),
                                       frameContent->size().height());
        const QRectF rect(origin.x() + twipsToPixels(format.intProperty(kFrameX)),
                          origin.y() + twipsToPixels(format.intProperty(kFrameY)), width, height);
        m_frames.push_back(
            {frame->firstPosition(), frame->lastPosition(), 0, rect, std::move(frameContent)});
    }
}

void PlacedFrames::flowRound(const QTextDocument& body, std::unique_ptr<QTextDocument>& copy,
                             const std::function<void(QTextDocument&)>& paginate,
                             const std::function<int(int)>& pageOf) {
    m_floats.clear();
    for (int pass = 1;; ++pass) {
        copy.reset(body.clone());
        terdoc::registerObjectHandlers(*copy);
        copy->setDocumentMargin(0);
        takeOutOfFlow(*copy);
        insertFloats(*copy);
        paginate(*copy);
        for (Frame& frame : m_frames) frame.page = pageOf(std::max(0, frame.first - 1));
        if (m_frames.empty() || pass == kMaxPasses) return;
        std::vector<Float> plan = planFloats(*copy);
        if (plan == m_floats) return;
        m_floats = std::move(plan);
    }
}

int PlacedFrames::toLayout(int bodyPosition) const {
    int shift = 0;
    for (const Float& f : m_floats) shift += f.anchor <= bodyPosition;
    return bodyPosition + shift;
}

int PlacedFrames::toBody(int layoutPosition) const {
    int shift = 0;
    for (std::size_t i = 0; i < m_floats.size(); ++i)
        shift += m_floats[i].anchor + static_cast<int>(i) < layoutPosition;
    return layoutPosition - shift;
}

// Frames of a page that share vertical space share a band: one on each side while a column is
// left between them, else one across the text area.
std::vector<PlacedFrames::Band> PlacedFrames::bands() const {
    const double width = m_content.width();
    const double height = m_content.height();
    std::vector<Band> bands;
    for (const Frame& frame : m_frames) {
        const QRectF area = frame.rect.translated(-m_origin).adjusted(-kGap, -kGap, kGap, kGap);
        const double pageTop = frame.page * height;
        const double top = pageTop + std::max(0.0, area.top());
        const double bottom = pageTop + std::min(height, area.bottom());
        if (top >= bottom || area.right() <= 0 || area.left() >= width) continue;
        const double roomLeft = area.left();
        const double roomRight = width - area.right();
        if (std::max(roomLeft, roomRight) < kNarrowestColumn)
            bands.push_back({frame.page, false, top, bottom, width});
        else if (roomLeft > roomRight)
            bands.push_back({frame.page, true, top, bottom, width - area.left()});
        else
            bands.push_back({frame.page, false, top, bottom, area.right()});
    }
    const auto mergeOne = [&] {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            for (std::size_t j = i + 1; j < bands.size(); ++j) {
                Band& a = bands[i];
                const Band& b = bands[j];
                if (a.page != b.page || a.bottom <= b.top || b.bottom <= a.top) continue;
                if (a.right != b.right && a.extent + b.extent <= width - kNarrowestColumn) continue;
                a.extent = a.right == b.right ? std::max(a.extent, b.extent) : width;
                a.right = a.right && b.right;
                a.top = std::min(a.top, b.top);
                a.bottom = std::max(a.bottom, b.bottom);
                bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
        }
        return false;
    };
    while (mergeOne()) {
    }
    return bands;
}

// One float for each band, its character at the start of the line where the band begins.
std::vector<PlacedFrames::Float> PlacedFrames::planFloats(const QTextDocument& copy) const {
    std::vector<Float> plan;
    for (const Band& band : bands()) {
        const double pageTop = band.page * m_content.height();
        const auto line = lineAt(copy, pageTop, band.top, band.bottom);
        if (!line) continue;
        Float next{toBody(line->position), band.right, band.extent, line->top, band.bottom};
        // A float met just before a page break starts where the last page's text ends, and only
        // goes to the new page when it would cross the break: it is asked from that start.
        for (std::size_t i = 0; i < m_floats.size(); ++i) {
            const Float& old = m_floats[i];
            if (old.anchor != next.anchor || old.right != next.right) continue;
            const double seen = seenTop(copy, i);
            if (seen < pageTop - kEpsilon)
                next.start = seen;
            else if (old.start < pageTop - kEpsilon)
                next.start = old.start;
        }
        plan.push_back(next);
    }
    std::stable_sort(plan.begin(), plan.end(),
                     [](const Float& a, const Float& b) { return a.anchor < b.anchor; });
    return plan;
}

// Inserted from the last, so that each anchor is still a body position when its turn comes.
void PlacedFrames::insertFloats(QTextDocument& copy) {
    copy.documentLayout()->registerHandler(kFloatObject, new FloatSpace(&copy));
    for (auto it = m_floats.rbegin(); it != m_floats.rend(); ++it) {
        QTextImageFormat format;
        format.setObjectType(kFloatObject);
        format.setProperty(kFloatWidth, it->width);
        format.setProperty(kFloatHeight, std::max(1.0, it->bottom - it->start));
        QTextCursor cursor(&copy);
        cursor.setPosition(it->anchor);
        cursor.insertImage(format,
                           it->right ? QTextFrameFormat::FloatRight : QTextFrameFormat::FloatLeft);
    }
}

// Where the layout has put a float of the copy.
double PlacedFrames::seenTop(const QTextDocument& copy, std::size_t index) const {
    const int position = m_floats[index].anchor + static_cast<int>(index);
    const QTextBlock block = copy.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.position() != position) continue;
        if (auto* frame = qobject_cast<QTextFrame*>(copy.objectForFormat(fragment.charFormat())))
            return copy.documentLayout()->frameBoundingRect(frame).top();
    }
    return m_floats[index].start;
}

void PlacedFrames::draw(QPainter& painter, int page,
                        const std::vector<QTextLayout::FormatRange>* marks) const {
    for (const Frame& frame : m_frames) {
        if (frame.page != page) continue;
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        static const std::vector<QTextLayout::FormatRange> kNone;
        for (const QTextLayout::FormatRange& mark : marks ? *marks : kNone) {
            if (mark.start < frame.first || mark.start + mark.length > frame.last) continue;
            QTextCursor cursor(frame.content.get());
            cursor.setPosition(mark.start - frame.first);
            cursor.setPosition(mark.start + mark.length - frame.first, QTextCursor::KeepAnchor);
            context.selections.append({cursor, mark.format});
        }
        painter.save();
        painter.translate(frame.rect.topLeft());
        frame.content->documentLayout()->draw(&painter, context);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(QPointF(0, 0), frame.rect.size()));
        painter.restore();
    }
}

bool PlacedFrames::caretRect(int qtPosition, QRectF* rect, int* page) const {
    for (const Frame& frame : m_frames) {
        if (qtPosition < frame.first || qtPosition > frame.last) continue;
        *rect = lineRect(*frame.content, qtPosition - frame.first).translated(frame.rect.topLeft());
        *page = frame.page;
        return true;
    }
    return false;
}

bool PlacedFrames::hit(int page, QPointF paperPoint, int* qtPosition) const {
    for (const Frame& frame : m_frames) {
        if (frame.page != page || !frame.rect.contains(paperPoint)) continue;
        const int inside = frame.content->documentLayout()->hitTest(
            paperPoint - frame.rect.topLeft(), Qt::FuzzyHit);
        *qtPosition = frame.first + std::clamp(inside, 0, frame.last - frame.first);
        return true;
    }
    return false;
}

}  // namespace ter

#include "placed_frames.moc"
