#include "page_view.h"

#include "page_layout.h"
#include "view_marks.h"
#include "window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextDocument>

namespace ter {

namespace {
constexpr double kGap = 12;  // between pages, in layout pixels
}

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

QPointF PageView::fromPaper(int page, QPointF paperPoint) const {
    return QPointF((kGap + paperPoint.x()) * scale(), pageTop(page) + paperPoint.y() * scale());
}

void PageView::paintEvent(QPaintEvent*) {
    if (!m_owner.paintEnabled) return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    PageLayout& layout = m_owner.layout();
    int caretPage = -1;
    QRectF caret;
    if (m_owner.target() == Target::Body)
        caret = layout.caretRect(m_owner.cursor().position(), &caretPage);
    const ScreenMarks marks = pageTextMarks(m_owner, layout);
    for (int page = 0; page < layout.pageCount(); ++page) {
        const QSizeF paper = layout.paperSize(page);
        painter.save();
        painter.translate(kGap * scale(), pageTop(page));
        painter.scale(scale(), scale());
        painter.fillRect(QRectF(QPointF(0, 0), paper), m_owner.background);
        painter.setPen(Qt::black);
        painter.drawRect(QRectF(QPointF(0, 0), paper));
        layout.drawPage(painter, page, &marks);
        drawHeaderFooterMarks(m_owner, painter, layout, page);
        if (page == caretPage && hasFocus()) painter.fillRect(caret, Qt::black);
        painter.restore();
        drawPageLabel(m_owner, painter, page, kGap * scale(), pageTop(page), kGap * scale());
    }
}

void PageView::keyPressEvent(QKeyEvent* event) {
    m_owner.edit()->handleKey(event);  // the pages follow what the key changed
    updateSize();
}

void PageView::inputMethodEvent(QInputMethodEvent* event) {
    QTextCursor cursor = m_owner.cursor();
    if (!event->commitString().isEmpty()) m_owner.insertPlainText(cursor, event->commitString());
    m_owner.setCursor(cursor);
    updateSize();
}

void PageView::mousePressEvent(QMouseEvent* event) {
    setFocus();
    int page = 0;
    QPointF paper;
    if (event->button() == Qt::RightButton) {
        m_owner.mouseNotification(kMouseRightClickOwned, *this, event->position().toPoint());
        return;
    }
    if (!pageAt(event->position().toPoint(), &page, &paper)) return;
    int position = 0;
    const PageRegion region = m_owner.layout().hit(page, paper, &position);
    if (region == PageRegion::Margin) return;
    if (region != PageRegion::Body && !m_owner.headerFooterMode) return;
    if (region != PageRegion::Body) editMarginsOfPage(m_owner, page);
    const Target target = region == PageRegion::Header   ? Target::Header
                          : region == PageRegion::Footer ? Target::Footer
                                                         : Target::Body;
    if (m_owner.target() != target) m_owner.setTarget(target);
    QTextCursor cursor = m_owner.cursor();
    cursor.setPosition(position);
    m_owner.setCursor(cursor);
    if (event->modifiers() & Qt::ControlModifier) m_owner.activateLinkAt(position);
    update();
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
    m_owner.mouseNotification(kMouseDoubleClick, *this, event->position().toPoint());
}

}  // namespace ter
