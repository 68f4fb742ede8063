#pragma once
// Drawing a laid-out document within a clip, so that what a page's PDF holds is what the page
// shows.

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

#include <vector>

class QPainter;
class QTextDocument;

namespace ter {

// The paragraphs of a laid-out document that may stand between top and bottom (its own
// coordinates), in order: found from the paragraph at `top`, so that drawing one page of a long
// document does not walk through all of it.
std::vector<QTextBlock> blocksNear(const QTextDocument& document, double top, double bottom);

// Draws `document` through its layout as QAbstractTextDocumentLayout::draw does, except that no
// line that stands wholly above `context.clip` is drawn.
void drawWithinClip(QPainter& painter, QTextDocument& document,
                    const QAbstractTextDocumentLayout::PaintContext& context);

// Paragraph borders, which QTextDocument keeps in the formats but does not draw, of the paragraphs
// that stand in `clip` (the document's own coordinates), in black one pixel wide.
void drawParagraphBorders(QPainter& painter, const QTextDocument& document, const QRectF& clip);

}  // namespace ter
