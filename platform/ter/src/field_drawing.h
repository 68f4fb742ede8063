#pragma once
// Fields and footnote anchors are object characters of the document model; every document the
// control lays out (the page header and footer, the copies that paginate) needs their drawing.

class QTextDocument;

namespace ter {

void registerFieldDrawing(QTextDocument& document);

}  // namespace ter
