#pragma once

class QTextDocument;

namespace terdoc {

// Lets the document's layout size and draw fields (their visible text) and footnote anchors.
void registerObjectHandlers(QTextDocument& document);

}  // namespace terdoc
