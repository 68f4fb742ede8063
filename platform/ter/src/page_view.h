#pragma once
// The page-layout view: the pages drawn one below the other at their paper size, at the zoom,
// with the caret of the editing surface; keys go to the editing surface.

#include <QWidget>

namespace ter {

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    double scale() const;
    double pageTop(int page) const;

    TerWindow& m_owner;
};

}  // namespace ter
