#pragma once
// Text frames on the pages: each is drawn at its own place (x and y from the page's margins) on
// the page of its anchor, out of the flow of the body, whose text runs as if the frame were not
// there. Units are layout pixels in paper coordinates.

#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

namespace ter {

class PlacedFrames {
public:
    PlacedFrames();
    ~PlacedFrames();
    PlacedFrames(PlacedFrames&&) noexcept;
    PlacedFrames& operator=(PlacedFrames&&) noexcept;

    // Leaves the frames of a layout copy of the body in place (positions stay the same) but
    // taking no room and showing nothing.
    static void takeOutOfFlow(QTextDocument& layoutCopy);
    // Lays out each frame of the body on the page that pageOf gives for the frame's anchor
    // position; origin is the top-left corner of the text area.
    void place(const QTextDocument& body, const std::function<int(int)>& pageOf, QPointF origin);

    void draw(QPainter& painter, int page) const;
    // The caret's rectangle when the position lies inside a frame.
    bool caretRect(int qtPosition, QRectF* rect, int* page) const;
    // The body position under a point of a page when the point lies on a frame.
    bool hit(int page, QPointF paperPoint, int* qtPosition) const;

private:
    struct Frame {
        int first;  // body position of the frame's first character
        int last;
        int page;
        QRectF rect;
        std::unique_ptr<QTextDocument> content;
    };
    std::vector<Frame> m_frames;
};

}  // namespace ter
