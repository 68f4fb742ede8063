#pragma once
// The page-layout view: the pages drawn one below the other at their paper size, at the zoom,
// with the caret and the selection of the editing surface. Text keys go to the editing surface;
// the keys that move by lines and the mouse work on the lines the pages show.

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>

#include <optional>

class QScrollArea;

namespace ter {

class PageLines;
class TerWindow;

class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(TerWindow& owner);
    void updateSize();
    // Page and paper point under a point of the view; false outside every page.
    bool pageAt(QPoint point, int* page, QPointF* paperPoint) const;
    // Where a point on the paper of a page is shown in the view.
    QPointF fromPaper(int page, QPointF paperPoint) const;
    // The caret blinks as the normal view's does while the view has the focus: whether it is
    // shown now, and the timer that turns it (0 while it does not blink).
    bool caretShown() const { return m_caretShown; }
    int caretTimerId() const { return m_blinkTimer.timerId(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab types a tab in the text rather than moving the focus on.
    bool focusNextPrevChild(bool) override { return false; }

private:
    // What a drag extends the selection by: the unit that the click that began it selected.
    enum class Unit { Character, Word, Paragraph };

    double scale() const;
    double pageTop(int page) const;
    // The page nearest to a point of the view (by height), and the point on its paper.
    int nearestPage(QPointF point, QPointF* paperPoint) const;
    PageLines lines() const;
    bool moveByLines(QKeyEvent* event);
    int pageStep(const PageLines& lines, int position, int direction);
    void placeCaret(int position, bool extend);
    void selectUnit(int position, Unit unit);
    void dragTo(QPoint point);
    void autoScroll();
    void revealCaret();
    // Shows the caret and starts its blink again, so that it is seen while the user types.
    void restartBlink();
    void stopBlink();
    QRect caretArea() const;
    QScrollArea* scrollArea() const;

    TerWindow& m_owner;
    int m_marginPage = 0;           // whose header or footer the caret stands in
    std::optional<double> m_goalX;  // the caret's x kept across moves up and down
    int m_goalFor = -1;             // the position the last of those moves left the caret at
    bool m_dragging = false;
    Unit m_unit = Unit::Character;
    int m_unitStart = 0;  // the unit the drag began on
    int m_unitEnd = 0;
    QPoint m_dragPoint;                // in the scroll area's viewport
    QBasicTimer m_scrollTimer;         // scrolls while a drag stands past the viewport's edge
    QElapsedTimer m_sinceDoubleClick;  // a click soon after a double click selects the paragraph
    QPoint m_doubleClickPoint;
    QBasicTimer m_blinkTimer;
    bool m_caretShown = false;
};

}  // namespace ter
