// How the body flows round the placed frames: the layout copy, the bands beside the frames and
// the empty floats that keep the lines there clear.
#include "placed_frames.h"

#include "frames.h"
#include "page_setup.h"
#include "paragraph_spacing.h"

#include "terdoc/document.h"
#include "terdoc/objects.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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
// A layout copy is built once more than there are frames, and again where pagination moves
// them; a document that keeps moving stops here.
constexpr int kMaxBuilds = 12;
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
    bool paragraphStart;
};

// Where the copy's text first meets a band (from top to bottom on the page that starts at
// pageTop): the start of the first line that reaches below the band's top. Only the body's own
// paragraphs count: a float's character can only stand in one of them, and tables below it are
// moved below the float.
std::optional<LineStart> lineAt(const QTextDocument& copy, double pageTop, double top,
                                double bottom) {
    const QTextFrame* root = copy.rootFrame();
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
        if (!block.layout() || QTextCursor(block).currentFrame() != root) continue;
        const QRectF rect = copy.documentLayout()->blockBoundingRect(block);
        if (rect.bottom() <= top) continue;
        if (rect.top() >= bottom) break;
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const double y = rect.top() + line.y();
            if (y < pageTop - kEpsilon || y + line.height() <= top) continue;
            if (y >= bottom) break;
            return LineStart{block.position() + line.textStart(), y, i == 0};
        }
    }
    return std::nullopt;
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
    bool operator==(const Band&) const = default;
};

void PlacedFrames::buildCopy(const QTextDocument& body, std::unique_ptr<QTextDocument>& copy,
                             const std::function<void(QTextDocument&)>& paginate,
                             const std::function<int(int)>& pageOf) {
    copy = terdoc::cloneText(body);
    terdoc::registerObjectHandlers(*copy);
    copy->setDocumentMargin(0);
    addUpSpacing(*copy);
    takeOutOfFlow(*copy);
    insertFloats(*copy);
    addSpacers(*copy);
    paginate(*copy);
    for (Frame& frame : m_frames)
        frame.page = std::max(frame.earliestPage, pageOf(std::max(0, frame.first - 1)));
}

// The floats made so far stand for the first bands, each planned from a copy with the ones above
// it and without itself (its own lines would mislead it). A band that is no longer the same
// drops its float and all below; the next band missing gets its float from the copy as built.
// A band changes when a float above pushes a frame's anchor to the next page; the frame then
// stays on that page, or dropping the float would bring it back and the two would take turns.
void PlacedFrames::flowRound(const QTextDocument& body, std::unique_ptr<QTextDocument>& copy,
                             const std::function<void(QTextDocument&)>& paginate,
                             const std::function<int(int)>& pageOf) {
    std::vector<Band> planned;
    std::vector<Float> floats;  // one for each planned band, in the same order
    const auto keep = [&](std::size_t count) {
        planned.resize(count);
        floats.resize(count);
    };
    for (int built = 1;; ++built) {
        m_floats.clear();
        m_spacers.clear();
        for (const Float& f : floats) {
            if (f.anchor >= 0) (f.spacer ? m_spacers : m_floats).push_back(f);
        }
        std::stable_sort(m_floats.begin(), m_floats.end(),
                         [](const Float& a, const Float& b) { return a.anchor < b.anchor; });
        buildCopy(body, copy, paginate, pageOf);
        if (m_frames.empty() || built == kMaxBuilds) break;
        const std::vector<Band> wanted = bands();
        std::size_t same = 0;
        while (same < planned.size() && same < wanted.size() && planned[same] == wanted[same])
            ++same;
        if (same < planned.size()) {
            for (Frame& frame : m_frames) frame.earliestPage = frame.page;
            keep(same);
            continue;
        }
        if (correctStarts(*copy, planned, floats, keep)) continue;
        bool added = false;  // a band with no text to keep clear changes nothing
        while (!added && planned.size() < wanted.size()) {
            planned.push_back(wanted[planned.size()]);
            floats.push_back(planFloat(*copy, planned.back()));
            added = floats.back().anchor >= 0;
        }
        if (!added) break;
    }
    // A frame kept on a page that the last copy no longer has (its floats were dropped) stands
    // on the last one.
    const int lastPage = std::max(0, copy->pageCount() - 1);
    for (Frame& frame : m_frames) frame.page = std::min(frame.page, lastPage);
}

// Where the layout started a float other than planned, it is asked again from there, so that it
// reaches down to its band's bottom (and the bands below are planned again). A float whose
// character ends the line before starts with that line when there is room beside its text; one
// that narrows the line of its own character may be placed again below that line; one met just
// before a page break starts where the last page's text ends and is moved to the new page only
// when it would cross the break, so there its planned start stays. A float that starts below its
// band's bottom goes.
bool PlacedFrames::correctStarts(const QTextDocument& copy, const std::vector<Band>& planned,
                                 std::vector<Float>& floats,
                                 const std::function<void(std::size_t)>& keep) const {
    for (std::size_t i = 0; i < floats.size(); ++i) {
        Float& f = floats[i];
        if (f.anchor < 0) continue;
        const double seen = seenTop(copy, f);
        if (f.spacer) {
            // The space above a paragraph may be taken together with the one before it.
            if (seen >= f.bottom - kEpsilon) continue;
            f.start -= f.bottom - seen;
            keep(i + 1);
            return true;
        }
        const double pageTop = planned[i].page * m_content.height();
        const bool higher = seen < f.start - kEpsilon;
        const bool lower = seen > f.start + kEpsilon && f.start >= pageTop - kEpsilon;
        if (!higher && !lower) continue;
        f.start = seen;
        if (seen >= f.bottom) f.anchor = -1;
        keep(i + 1);
        return true;
    }
    return false;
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

// The bands in the order they stand on the pages. Frames of a page that share vertical space
// share a band: one on each side while a column is left between them, else one across.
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
    std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) {
        return a.page != b.page ? a.page < b.page : a.top < b.top;
    });
    return bands;
}

// The float of a band, its character at the start of the line where the band begins.
PlacedFrames::Float PlacedFrames::planFloat(const QTextDocument& copy, const Band& band) const {
    const auto line = lineAt(copy, band.page * m_content.height(), band.top, band.bottom);
    if (!line) return {-1, band.right, 0, 0, 0};
    const bool spacer = line->paragraphStart && band.extent >= m_content.width() - kEpsilon;
    return {toBody(line->position), band.right, band.extent, line->top, band.bottom, spacer};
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

void PlacedFrames::addSpacers(QTextDocument& copy) const {
    for (const Float& spacer : m_spacers) {
        QTextCursor cursor(&copy);
        cursor.setPosition(toLayout(spacer.anchor));
        QTextBlockFormat format = cursor.blockFormat();
        format.setTopMargin(format.topMargin() + std::max(0.0, spacer.bottom - spacer.start));
        cursor.setBlockFormat(format);
    }
}

// Where the layout has put a float of the copy (for a spacer, its paragraph's first line).
double PlacedFrames::seenTop(const QTextDocument& copy, const Float& floating) const {
    if (floating.spacer) {
        const QTextBlock block = copy.findBlock(toLayout(floating.anchor));
        if (!block.isValid() || !block.layout() || block.layout()->lineCount() == 0)
            return floating.bottom;
        return copy.documentLayout()->blockBoundingRect(block).top() +
               block.layout()->lineAt(0).y();
    }
    const auto at = std::find(m_floats.begin(), m_floats.end(), floating);
    if (at == m_floats.end()) return floating.start;
    const int position = floating.anchor + static_cast<int>(at - m_floats.begin());
    const QTextBlock block = copy.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.position() != position) continue;
        if (auto* frame = qobject_cast<QTextFrame*>(copy.objectForFormat(fragment.charFormat())))
            return copy.documentLayout()->frameBoundingRect(frame).top();
    }
    return floating.start;
}

}  // namespace ter

#include "frame_wrap.moc"
