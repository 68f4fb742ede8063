// The normal view at a zoom other than 100 %. The text is laid out for the width the viewport
// shows at that zoom, so that lines wrap where they are seen; it is drawn scaled, scrolled in
// layout units, and every point of the viewport is divided by the zoom before the text sees it.

#include "view_marks.h"
#include "window.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace ter {

void TextEdit::setZoom(double factor) {
    m_zoom = factor;
    // The scroll ranges are the layout's size over the part of it the viewport shows.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &TextEdit::fitToZoom, Qt::UniqueConnection);
    setLineWrapMode(zoomed() ? FixedPixelWidth : WidgetWidth);
    fitToZoom();
    viewport()->update();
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
    if (!zoomed()) return QTextEdit::mouseMoveEvent(event);
    QMouseEvent mapped = unzoomed(*event);
    QTextEdit::mouseMoveEvent(&mapped);
    viewport()->update();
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
        drawBreakMarks(m_owner, painter, clip);
        return;
    }
    QPainter painter(viewport());
    painter.scale(m_zoom, m_zoom);
    painter.translate(-offset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = clip;
    if (hasFocus()) context.cursorPosition = textCursor().position();
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = cursor;
        selection.format.setBackground(palette().brush(QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::HighlightedText));
        context.selections.append(selection);
    }
    document()->documentLayout()->draw(&painter, context);
    drawBreakMarks(m_owner, painter, clip);
}

}  // namespace ter
