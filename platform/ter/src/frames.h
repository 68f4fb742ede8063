#pragma once
// The text frames of a document (its child frames that are not tables) and the place each keeps
// in twips: x and y from the page's left and top margins, as the control's callers set them.

#include "terdoc/properties.h"

#include <QTextFormat>

#include <vector>

class QTextDocument;
class QTextFrame;

namespace ter {

enum FrameProperty : int {
    kFrameX = terdoc::kFrameXProperty,
    kFrameY = terdoc::kFrameYProperty,
    kFrameWidth = terdoc::kFrameWidthProperty,
    kFrameHeight = terdoc::kFrameHeightProperty,
};

std::vector<QTextFrame*> textFrames(const QTextDocument& document);

}  // namespace ter
