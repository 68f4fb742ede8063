#include "placed_frames.h"

#include "frames.h"
#include "page_setup.h"

#include "terdoc/objects.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>

namespace ter {

namespace {

constexpr int kHiddenObject = QTextFormat::UserObject + 90;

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

}  // namespace

PlacedFrames::PlacedFrames() = default;
PlacedFrames::~PlacedFrames() = default;
PlacedFrames::PlacedFrames(PlacedFrames&&) noexcept = default;
PlacedFrames& PlacedFrames::operator=(PlacedFrames&&) noexcept = default;

void PlacedFrames::takeOutOfFlow(QTextDocument& layoutCopy) {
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

void PlacedFrames::place(const QTextDocument& body, const std::function<int(int)>& pageOf,
                         QPointF origin) {
    m_frames.clear();
    for (QTextFrame* frame : textFrames(body)) {
        const QTextFrameFormat format = frame->frameFormat();
        const double width = std::max(1.0, twipsToPixels(format.intProperty(kFrameWidth)));
        auto content = contentOf(body, *frame, width);
        const double height =
            std::max(twipsToPixels(format.intProperty(kFrameHeight)), content->size().height());
        const QRectF rect(origin.x() + twipsToPixels(format.intProperty(kFrameX)),
                          origin.y() + twipsToPixels(format.intProperty(kFrameY)), width, height);
        const int anchor = std::max(0, frame->firstPosition() - 1);
        m_frames.push_back({frame->firstPosition(), frame->lastPosition(), pageOf(anchor), rect,
                            std::move(content)});
    }
}

void PlacedFrames::draw(QPainter& painter, int page) const {
    for (const Frame& frame : m_frames) {
        if (frame.page != page) continue;
        painter.save();
        painter.translate(frame.rect.topLeft());
        frame.content->drawContents(&painter);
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
