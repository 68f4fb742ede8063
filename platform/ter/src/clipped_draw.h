#pragma once
// Drawing a laid-out document within a clip, so that what a page's PDF holds is what the page
// shows.

#include <QAbstractTextDocumentLayout>

class QPainter;
class QTextDocument;

namespace ter {

// Draws `document` through its layout as QAbstractTextDocumentLayout::draw does, except that no
// line that stands wholly above `context.clip` is drawn.
void drawWithinClip(QPainter& painter, QTextDocument& document,
                    const QAbstractTextDocumentLayout::PaintContext& context);

}  // namespace ter
