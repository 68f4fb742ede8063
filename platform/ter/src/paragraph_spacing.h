#pragma once
// Between two paragraphs, word processors leave the first one's space after and the second one's
// space before, added up; Qt's layout leaves only the larger of the two. The layout copies of the
// pages carry the sum as the second paragraph's space before.

class QTextBlock;
class QTextDocument;

namespace ter {

// The paragraphs from `first` to `last`, inclusive, of a layout copy.
void addUpSpacing(QTextDocument& copy, const QTextBlock& first, const QTextBlock& last);
// Every paragraph of a layout copy.
void addUpSpacing(QTextDocument& copy);

}  // namespace ter
