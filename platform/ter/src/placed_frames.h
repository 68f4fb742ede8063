#pragma once
// Text frames on the pages: each is drawn at its own place (x and y from the page's margins) on
// the page of its anchor, out of the flow of the body, whose text flows round it as a word
// processor's square wrapping does: the lines beside a frame keep clear of it, with a small gap,
// on the side where there is more room. Units are layout pixels, in paper coordinates for the
// frames and in the layout copy's own coordinates (pages one below the other) for the body.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

namespace ter {

// Where a position of a laid-out document stands: its line's left edge at the position, in the
// document's own coordinates, one pixel wide; empty where nothing is laid out.
QRectF lineRect(const QTextDocument& document, int qtPosition);

class PlacedFrames {
public:
    PlacedFrames();
    ~PlacedFrames();
    PlacedFrames(PlacedFrames&&) noexcept;
    PlacedFrames& operator=(PlacedFrames&&) noexcept;

    // Lays out the content of each frame of the body at the frame's size; origin is the top-left
    // corner of the text area and content its size.
    void place(const QTextDocument& body, QPointF origin, QSizeF content);
    // Makes `copy` the layout copy of the body: the frames taken out of its flow, an empty float
    // standing in for each frame where the frame is drawn, and `paginate` (page size and page
    // values) applied. A float moves the text below it, and with it the anchors that choose the
    // pages of the frames further on, so the floats are found one frame at a time from the top,
    // the copy built again after each. pageOf gives the page of a body position in the copy as
    // it stands.
    void flowRound(const QTextDocument& body, std::unique_ptr<QTextDocument>& copy,
                   const std::function<void(QTextDocument&)>& paginate,
                   const std::function<int(int)>& pageOf);

    // The layout copy holds one more character for each float: positions of the body and of
    // the copy are converted with these.
    int toLayout(int bodyPosition) const;
    int toBody(int layoutPosition) const;

    // Draws the frames of a page, with the screen's marks of the body (body positions) over them.
    void draw(QPainter& painter, int page,
              const std::vector<QTextLayout::FormatRange>* marks) const;
    // The caret's rectangle when the position lies inside a frame.
    bool caretRect(int qtPosition, QRectF* rect, int* page) const;
    // The body position under a point of a page when the point lies on a frame.
    bool hit(int page, QPointF paperPoint, int* qtPosition) const;

    // An empty float of the layout copy: its character stands at a body position (none when
    // negative), its side is the page's left or right edge, and it reaches from start to bottom
    // in the copy.
    struct Float {
        int anchor;
        bool right;
        double width;
        double start;
        double bottom;
        // Across the whole text area at the start of a paragraph, the paragraph's space above
        // stands in for the float: the layout lets the first lines of a paragraph whose first
        // character is a float that wide run under it.
        bool spacer = false;
        bool operator==(const Float&) const = default;
    };

private:
    struct Frame {
        int first;  // body position of the frame's first character
        int last;
        int page;
        int earliestPage = 0;  // pages only move on as floats are added; see flowRound
        QRectF rect;
        std::unique_ptr<QTextDocument> content;
    };
    struct Band;
    std::vector<Band> bands() const;
    Float planFloat(const QTextDocument& copy, const Band& band) const;
    bool correctStarts(const QTextDocument& copy, const std::vector<Band>& planned,
                       std::vector<Float>& floats,
                       const std::function<void(std::size_t)>& keep) const;
    void insertFloats(QTextDocument& copy);
    void buildCopy(const QTextDocument& body, std::unique_ptr<QTextDocument>& copy,
                   const std::function<void(QTextDocument&)>& paginate,
                   const std::function<int(int)>& pageOf);
    double seenTop(const QTextDocument& copy, const Float& floating) const;
    void addSpacers(QTextDocument& copy) const;

    std::vector<Frame> m_frames;
    std::vector<Float> m_floats;  // in the order of their anchors
    std::vector<Float> m_spacers;
    QPointF m_origin;
    QSizeF m_content;
};

}  // namespace ter
