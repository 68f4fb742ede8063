// The normal view at a zoom other than 100 %. The text is laid out for the width the viewport
// shows at that zoom, so that lines wrap where they are seen; it is drawn scaled, scrolled in
// layout units, and every point of the viewport is divided by the zoom before the text sees it.
// The text edit asks for repaints of the parts that changed (the caret, a selection, an edited
// line) and for the caret to be scrolled into view in layout units, and measures the viewport
// and its scroll ranges as if unzoomed; at a zoom all of these are done again here.

#include "clipped_draw.h"
#include "view_marks.h"
#include "window.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace ter {

void TextEdit::setZoom(double factor) {
    m_zoom = factor;
    // The scroll ranges are the layout's size over the part of it the viewport shows.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &TextEdit::fitToZoom, Qt::UniqueConnection);
    // The text edit sets its own ranges after every change of the text's size or the viewport's.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QScrollBar::rangeChanged, this, &TextEdit::fitToZoom, Qt::UniqueConnection);
    // The text edit's inner control is the child that asks for the repaints.
    for (QObject* child : children()) {
        if (child->metaObject()->indexOfSignal("updateRequest(QRectF)") < 0) continue;
        connect(child, SIGNAL(updateRequest(QRectF)), this, SLOT(repaintLayout(QRectF)),
                Qt::UniqueConnection);
        connect(child, SIGNAL(visibilityRequest(QRectF)), this, SLOT(revealLayout(QRectF)),
                Qt::UniqueConnection);
    }
    connect(this, &QTextEdit::cursorPositionChanged, this, &TextEdit::restartBlink,
            Qt::UniqueConnection);
    setLineWrapMode(zoomed() ? FixedPixelWidth : WidgetWidth);
    fitToZoom();
    restartBlink();
    viewport()->update();
}

QRectF TextEdit::toViewport(const QRectF& layoutRect) const {
    const QPointF offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return QRectF((layoutRect.topLeft() - offset) * m_zoom, layoutRect.size() * m_zoom);
}

void TextEdit::repaintLayout(const QRectF& layoutRect) {
    if (!zoomed()) return;
    if (!layoutRect.isValid()) return viewport()->update();
    // The layout asks for "everything" with a rectangle far larger than any screen.
    const QRectF shown =
        toViewport(layoutRect).adjusted(-1, -1, 1, 1).intersected(QRectF(viewport()->rect()));
    if (!shown.isEmpty()) viewport()->update(shown.toAlignedRect());
}

// After the text edit's own scrolling, which reckons with the viewport unzoomed.
void TextEdit::revealLayout(const QRectF& layoutRect) {
    if (!zoomed()) return;
    const QSizeF shown = QSizeF(viewport()->size()) / m_zoom;
    const auto reveal = [](QScrollBar* bar, double from, double to, double length) {
        if (to > bar->value() + length) bar->setValue(static_cast<int>(std::ceil(to - length)));
        if (from < bar->value()) bar->setValue(static_cast<int>(std::floor(from)));
    };
    reveal(verticalScrollBar(), layoutRect.top(), layoutRect.bottom(), shown.height());
    reveal(horizontalScrollBar(), layoutRect.left(), layoutRect.right(), shown.width());
}

// The text edit moves the viewport's pixels by the scroll in layout units; at a zoom they move
// by that times the zoom, so everything is drawn again.
void TextEdit::scrollContentsBy(int dx, int dy) {
    if (!zoomed()) return QTextEdit::scrollContentsBy(dx, dy);
    viewport()->update();
}

void TextEdit::repaintCaret() {
    const QPointF offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    repaintLayout(QRectF(cursorRect()).translated(offset).adjusted(-2, 0, 2, 0));
}

void TextEdit::restartBlink() {
    m_caretOn = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (!zoomed() || flash < 2) {
        m_blink.stop();  // at 100 % the text edit blinks its own caret
        return;
    }
    m_blink.start(flash / 2, this);
    repaintCaret();
}

void TextEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_blink.timerId()) return QTextEdit::timerEvent(event);
    m_caretOn = !m_caretOn;
    repaintCaret();
}

void TextEdit::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    restartBlink();
}

void TextEdit::fitToZoom() {
    if (!zoomed()) return;
    const QSizeF shown = QSizeF(viewport()->size()) / m_zoom;
    setLineWrapColumnOrWidth(std::max(1, static_cast<int>(shown.width())));
    const QSizeF size = document()->documentLayout()->documentSize();
    verticalScrollBar()->setRange(
        0, std::max(0, static_cast<int>(std::ceil(size.height() - shown.height()))));
    verticalScrollBar()->setPageStep(static_cast<int>(shown.height()));
    horizontalScrollBar()->setRange(
        0, std::max(0, static_cast<int>(std::ceil(size.width() - shown.width()))));
    horizontalScrollBar()->setPageStep(static_cast<int>(shown.width()));
}

int TextEdit::positionAt(QPoint viewportPoint) const {
    const QPointF point = QPointF(viewportPoint) / m_zoom;
    return cursorForPosition(point.toPoint()).position();
}

QMouseEvent TextEdit::unzoomed(const QMouseEvent& event) const {
    return QMouseEvent(event.type(), event.position() / m_zoom, event.scenePosition(),
                       event.globalPosition(), event.button(), event.buttons(), event.modifiers());
}

void TextEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!zoomed()) {
        QTextEdit::mouseMoveEvent(event);
    } else {
        QMouseEvent mapped = unzoomed(*event);
        QTextEdit::mouseMoveEvent(&mapped);
        viewport()->update();
    }
    if (event->buttons() & Qt::LeftButton) rememberPointedSelection(event->position().toPoint());
}

// A drag or a Shift+click selects up to the point under the mouse, though the cursor may widen
// the selection over a table.
void TextEdit::rememberPointedSelection(QPoint viewportPoint) {
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        m_owner.askedSelection().remember(cursor, cursor.anchor(), positionAt(viewportPoint));
}

void TextEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (!zoomed()) return QTextEdit::mouseReleaseEvent(event);
    QMouseEvent mapped = unzoomed(*event);
    QTextEdit::mouseReleaseEvent(&mapped);
}

void TextEdit::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    fitToZoom();
}

void TextEdit::paintEvent(QPaintEvent* event) {
    const QPointF offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRectF clip(offset, QSizeF(viewport()->size()) / m_zoom);
    if (!zoomed()) {
        QTextEdit::paintEvent(event);
        QPainter painter(viewport());
        painter.translate(-offset);
        drawParagraphBorders(painter, *document(), clip);
        drawBreakMarks(m_owner, painter, clip);
        return;
    }
    QPainter painter(viewport());
    painter.scale(m_zoom, m_zoom);
    painter.translate(-offset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = clip;
    if (hasFocus() && m_caretOn) context.cursorPosition = textCursor().position();
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = cursor;
        selection.format.setBackground(palette().brush(QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::HighlightedText));
        context.selections.append(selection);
    }
    document()->documentLayout()->draw(&painter, context);
    drawParagraphBorders(painter, *document(), clip);
    drawBreakMarks(m_owner, painter, clip);
}

}  // namespace ter
