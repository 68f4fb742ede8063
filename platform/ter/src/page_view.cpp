#include "page_view.h"

#include "page_layout.h"
#include "page_lines.h"
#include "section_headers.h"
#include "view_marks.h"
#include "window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <iterator>

namespace ter {

namespace {

constexpr double kGap = 12;          // between pages, in layout pixels
constexpr int kScrollInterval = 40;  // ms between steps of the scroll while dragging
constexpr int kLargestScrollStep = 40;

enum class LineMove { Start, End, Up, Down, PageUp, PageDown };

struct LineKey {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    LineMove kind;
};

constexpr LineKey kLineKeys[] = {
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, LineMove::Start},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, LineMove::End},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, LineMove::Up},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, LineMove::Down},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, LineMove::PageUp},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, LineMove::PageDown},
};

Target targetOf(PageRegion region) {
    return region == PageRegion::Header   ? Target::Header
           : region == PageRegion::Footer ? Target::Footer
                                          : Target::Body;
}

// How far past the edge of `range` a coordinate stands, as a step of the scroll.
int beyond(int at, int low, int high) {
    const int distance = at < low ? at - low : at > high ? at - high : 0;
    return std::clamp(distance, -kLargestScrollStep, kLargestScrollStep);
}

}  // namespace

PageView::PageView(TerWindow& owner) : QWidget(nullptr), m_owner(owner) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
}

double PageView::scale() const {
    return m_owner.zoom() / 100.0;
}

double PageView::pageTop(int page) const {
    return (kGap + page * kGap + m_owner.layout().heightBefore(page)) * scale();
}

void PageView::updateSize() {
    PageLayout& layout = m_owner.layout();
    const int width = static_cast<int>((layout.widestPaper() + 2 * kGap) * scale());
    const int height = static_cast<int>(pageTop(layout.pageCount()));
    setMinimumSize(width, height);
    resize(std::max(width, this->width()), height);
    update();
}

bool PageView::pageAt(QPoint point, int* page, QPointF* paperPoint) const {
    PageLayout& layout = m_owner.layout();
    for (int i = 0; i < layout.pageCount(); ++i) {
        const QSizeF paper = layout.paperSize(i);
        const QPointF local(point.x() / scale() - kGap, (point.y() - pageTop(i)) / scale());
        if (local.y() >= 0 && local.y() <= paper.height()) {
            *page = i;
            *paperPoint = local;
            return local.x() >= 0 && local.x() <= paper.width();
        }
    }
    return false;
}

int PageView::nearestPage(QPointF point, QPointF* paperPoint) const {
    const int pages = m_owner.layout().pageCount();
    int page = 0;
    while (page + 1 < pages && point.y() >= pageTop(page + 1) - kGap * scale() / 2) ++page;
    *paperPoint = QPointF(point.x() / scale() - kGap, (point.y() - pageTop(page)) / scale());
    return page;
}

QPointF PageView::fromPaper(int page, QPointF paperPoint) const {
    return QPointF((kGap + paperPoint.x()) * scale(), pageTop(page) + paperPoint.y() * scale());
}

PageLines PageView::lines() const {
    return PageLines(m_owner, m_marginPage);
}

QScrollArea* PageView::scrollArea() const {
    return parentWidget() ? qobject_cast<QScrollArea*>(parentWidget()->parentWidget()) : nullptr;
}

void PageView::paintEvent(QPaintEvent* event) {
    if (!m_owner.paintEnabled()) return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    PageLayout& layout = m_owner.layout();
    const PageSpot caret = lines().caret(m_owner.cursor().position());
    const ScreenMarks marks = pageTextMarks(m_owner, layout);
    for (int page = 0; page < layout.pageCount(); ++page) {
        const QSizeF paper = layout.paperSize(page);
        // Only the pages in the area to paint: a blink of the caret paints its page alone.
        const QRectF band(0, pageTop(page) - kGap * scale(), width(),
                          (paper.height() + 2 * kGap) * scale());
        if (!band.intersects(event->rect())) continue;
        painter.save();
        painter.translate(kGap * scale(), pageTop(page));
        painter.scale(scale(), scale());
        painter.fillRect(QRectF(QPointF(0, 0), paper), m_owner.background());
        painter.setPen(Qt::black);
        painter.drawRect(QRectF(QPointF(0, 0), paper));
        layout.drawPage(painter, page, &marks);
        drawHeaderFooterMarks(m_owner, painter, layout, page);
        if (page == caret.page && hasFocus() && m_caretShown)
            painter.fillRect(caret.rect, Qt::black);
        painter.restore();
        drawPageLabel(m_owner, painter, page, kGap * scale(), pageTop(page), kGap * scale());
    }
}

void PageView::keyPressEvent(QKeyEvent* event) {
    if (moveByLines(event)) return;
    static constexpr int kModifierKeys[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
                                            Qt::Key_Meta, Qt::Key_AltGr};
    if (std::find(std::begin(kModifierKeys), std::end(kModifierKeys), event->key()) ==
        std::end(kModifierKeys))
        m_goalX.reset();
    m_owner.edit()->handleKey(event);  // the pages follow what the key changed
    updateSize();
    revealCaret();
    restartBlink();
}

// The keys that move by lines and pages, on the lines the pages show.
bool PageView::moveByLines(QKeyEvent* event) {
    const auto key = std::find_if(
        std::begin(kLineKeys), std::end(kLineKeys),
        [&](const LineKey& k) { return event->matches(k.move) || event->matches(k.select); });
    if (key == std::end(kLineKeys)) return false;
    const bool extend = event->matches(key->select);
    const PageLines shown = lines();
    const int position = m_owner.cursor().position();
    const bool vertical = key->kind != LineMove::Start && key->kind != LineMove::End;
    // The x goes on from the last move up or down while nothing else has moved the caret.
    if (!vertical)
        m_goalX.reset();
    else if (!m_goalX || m_goalFor != position)
        m_goalX = shown.caret(position).rect.left();
    int target = position;
    switch (key->kind) {
        case LineMove::Start:
            target = shown.lineStart(position);
            break;
        case LineMove::End:
            target = shown.lineEnd(position);
            break;
        case LineMove::Up:
            target = shown.lineAbove(position, *m_goalX);
            break;
        case LineMove::Down:
            target = shown.lineBelow(position, *m_goalX);
            break;
        case LineMove::PageUp:
            target = pageStep(shown, position, -1);
            break;
        case LineMove::PageDown:
            target = pageStep(shown, position, 1);
            break;
    }
    placeCaret(target, extend);
    m_goalFor = target;
    revealCaret();
    return true;
}

// A viewport's height up or down the pages, the view scrolling with the caret.
int PageView::pageStep(const PageLines& shown, int position, int direction) {
    const PageSpot from = shown.caret(position);
    if (from.page < 0) return position;
    QScrollArea* area = scrollArea();
    const int height = area ? area->viewport()->height() : this->height();
    QPointF at = fromPaper(from.page, QPointF(*m_goalX, from.rect.center().y()));
    at.ry() += direction * height;
    QPointF paper;
    const int page = nearestPage(at, &paper);
    const int target = shown.positionAt(page, paper);
    if (area) {
        QScrollBar* bar = area->verticalScrollBar();
        bar->setValue(bar->value() + direction * height);
    }
    return target < 0 ? position : target;
}

void PageView::placeCaret(int position, bool extend) {
    QTextCursor cursor = m_owner.cursor();
    const int anchor = extend ? m_owner.askedSelection().askedAnchor(cursor) : position;
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    m_owner.setCursor(cursor);
    if (extend) m_owner.askedSelection().remember(cursor, anchor, position);
    update();
}

void PageView::revealCaret() {
    QScrollArea* area = scrollArea();
    const PageSpot caret = lines().caret(m_owner.cursor().position());
    if (!area || caret.page < 0) return;
    const QPointF centre = fromPaper(caret.page, caret.rect.center());
    const int margin = static_cast<int>(caret.rect.height() * scale() / 2) + 8;
    area->ensureVisible(static_cast<int>(centre.x()), static_cast<int>(centre.y()), 8, margin);
}

void PageView::inputMethodEvent(QInputMethodEvent* event) {
    QTextCursor cursor = m_owner.cursor();
    if (!event->commitString().isEmpty()) m_owner.insertPlainText(cursor, event->commitString());
    m_owner.setCursor(cursor);
    updateSize();
    revealCaret();
    restartBlink();
}

void PageView::mousePressEvent(QMouseEvent* event) {
    setFocus();
    restartBlink();
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        m_owner.mouseNotification(kMouseRightClickOwned, *this, point);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    const bool tripleClick =
        m_sinceDoubleClick.isValid() &&
        m_sinceDoubleClick.elapsed() < QApplication::doubleClickInterval() &&
        (point - m_doubleClickPoint).manhattanLength() <= QApplication::startDragDistance();
    m_sinceDoubleClick.invalidate();
    m_goalX.reset();
    int page = 0;
    QPointF paper;
    int position = 0;
    PageRegion region = PageRegion::Margin;
    if (pageAt(point, &page, &paper)) region = m_owner.layout().hit(page, paper, &position);
    if (region == PageRegion::Margin ||
        (region != PageRegion::Body && !m_owner.headerFooterMode())) {
        // Off the text (a margin, between the pages): the nearest line of the edited text.
        page = nearestPage(point, &paper);
        position = lines().positionAt(page, paper);
        if (position < 0) return;
        region = regionOf(m_owner.target());
        page = m_owner.target() == Target::Body ? page : m_marginPage;
    }
    const Target target = targetOf(region);
    const bool extend = (event->modifiers() & Qt::ShiftModifier) && m_owner.target() == target &&
                        (region == PageRegion::Body || page == m_marginPage);
    if (region != PageRegion::Body) {
        editMarginsOfPage(m_owner, page);
        m_marginPage = page;
    }
    if (m_owner.target() != target) m_owner.setTarget(target);
    m_dragging = true;
    if (tripleClick) {
        selectUnit(position, Unit::Paragraph);
    } else {
        placeCaret(position, extend);
        m_unit = Unit::Character;
        m_unitStart = m_unitEnd = m_owner.cursor().anchor();
    }
    if (event->modifiers() & Qt::ControlModifier) m_owner.activateLinkAt(position);
}

// The word (or paragraph) at a position selected, as the unit a drag from there extends by.
void PageView::selectUnit(int position, Unit unit) {
    QTextCursor cursor = m_owner.cursor();
    cursor.setPosition(position);
    if (unit == Unit::Word) {
        cursor.select(QTextCursor::WordUnderCursor);
    } else if (unit == Unit::Paragraph) {
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    m_unit = unit;
    m_unitStart = cursor.selectionStart();
    m_unitEnd = cursor.selectionEnd();
    m_owner.setCursor(cursor);
    m_owner.askedSelection().remember(cursor, cursor.anchor(), cursor.position());
    update();
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint point = event->position().toPoint();
    dragTo(point);
    QScrollArea* area = scrollArea();
    if (!area) return;
    m_dragPoint = mapTo(area->viewport(), point);
    if (area->viewport()->rect().contains(m_dragPoint)) {
        m_scrollTimer.stop();
        return;
    }
    autoScroll();
    if (!m_scrollTimer.isActive()) m_scrollTimer.start(kScrollInterval, this);
}

// The selection from where the drag began to the point, by the unit the drag selects.
void PageView::dragTo(QPoint point) {
    QPointF paper;
    const int page = nearestPage(point, &paper);
    const int position = lines().positionAt(page, paper);
    if (position < 0) return;
    int anchor = m_unitStart;
    int to = position;
    if (m_unit != Unit::Character) {
        QTextCursor probe = m_owner.cursor();
        probe.setPosition(position);
        if (m_unit == Unit::Word) {
            probe.select(QTextCursor::WordUnderCursor);
        } else {
            probe.movePosition(QTextCursor::StartOfBlock);
            probe.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        }
        const bool backwards = position < m_unitStart;
        anchor = backwards ? m_unitEnd : m_unitStart;
        to = backwards ? probe.selectionStart() : std::max(probe.selectionEnd(), m_unitEnd);
    }
    QTextCursor cursor = m_owner.cursor();
    cursor.setPosition(anchor);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    m_owner.setCursor(cursor);
    m_owner.askedSelection().remember(cursor, anchor, to);
    update();
}

void PageView::autoScroll() {
    QScrollArea* area = scrollArea();
    if (!area || !m_dragging) return m_scrollTimer.stop();
    const QRect shown = area->viewport()->rect();
    QScrollBar* vertical = area->verticalScrollBar();
    QScrollBar* horizontal = area->horizontalScrollBar();
    vertical->setValue(vertical->value() + beyond(m_dragPoint.y(), shown.top(), shown.bottom()));
    horizontal->setValue(horizontal->value() +
                         beyond(m_dragPoint.x(), shown.left(), shown.right()));
    dragTo(mapFrom(area->viewport(), m_dragPoint));
}

void PageView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_scrollTimer.timerId()) {
        autoScroll();
    } else if (event->timerId() == m_blinkTimer.timerId()) {
        m_caretShown = !m_caretShown;
        update(caretArea());
    } else {
        QWidget::timerEvent(event);
    }
}

void PageView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    restartBlink();
}

void PageView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    stopBlink();
}

void PageView::restartBlink() {
    m_caretShown = true;
    // The interval of the normal view's text edit: half the flash time; none, no blink.
    const int flashTime = QApplication::cursorFlashTime();
    if (hasFocus() && flashTime > 0)
        m_blinkTimer.start(flashTime / 2, this);
    else
        m_blinkTimer.stop();
    update(caretArea());
}

void PageView::stopBlink() {
    m_blinkTimer.stop();
    m_caretShown = false;
    update(caretArea());
}

// The caret's rectangle in the view, with a pixel around it for the rounding of the scale.
QRect PageView::caretArea() const {
    const PageSpot caret = lines().caret(m_owner.cursor().position());
    if (caret.page < 0) return {};
    const QRectF shown(fromPaper(caret.page, caret.rect.topLeft()),
                       fromPaper(caret.page, caret.rect.bottomRight()));
    return shown.toAlignedRect().adjusted(-2, -2, 2, 2);
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    m_dragging = false;
    m_scrollTimer.stop();
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const Target before = m_owner.target();
    const bool editingMargins = m_owner.headerFooterMode();
    m_owner.mouseNotification(kMouseDoubleClick, *this, point);
    // A double click that the host answered by going to the header or footer is its own.
    if (event->button() != Qt::LeftButton || m_owner.target() != before ||
        m_owner.headerFooterMode() != editingMargins)
        return;
    int page = 0;
    QPointF paper;
    if (!pageAt(point, &page, &paper)) return;
    int position = 0;
    const PageRegion region = m_owner.layout().hit(page, paper, &position);
    if (targetOf(region) != before || region == PageRegion::Margin) return;
    if (region != PageRegion::Body && page != m_marginPage) return;
    selectUnit(position, Unit::Word);
    m_dragging = true;
    m_sinceDoubleClick.start();
    m_doubleClickPoint = point;
}

}  // namespace ter
