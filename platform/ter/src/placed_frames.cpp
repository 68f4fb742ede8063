#include "placed_frames.h"

#include "frames.h"
#include "page_setup.h"

#include "terdoc/document.h"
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

#include <algorithm>

namespace ter {

namespace {

// The frame's content alone, laid out at the frame's width. Cloning keeps the body's pictures.
std::unique_ptr<QTextDocument> contentOf(const QTextDocument& body, const QTextFrame& frame,
                                         double width) {
    std::unique_ptr<QTextDocument> content = terdoc::cloneText(body);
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

}  // namespace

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

PlacedFrames::PlacedFrames() = default;
PlacedFrames::~PlacedFrames() = default;
PlacedFrames::PlacedFrames(PlacedFrames&&) noexcept = default;
PlacedFrames& PlacedFrames::operator=(PlacedFrames&&) noexcept = default;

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
            {frame->firstPosition(), frame->lastPosition(), 0, 0, rect, std::move(frameContent)});
    }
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
