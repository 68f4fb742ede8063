#pragma once
// The benchmarks' large document: 200 pages with fields, tables and pictures, built in the
// model or as the RTF the writer gives for it. The editor's own benchmarks load the same one.

#include <QByteArray>

namespace terdoc {
class Document;
}

namespace rtfbench {

inline constexpr int kPages = 200;

// Each page starts on a page break and holds about a page of text: paragraphs with fields, a
// table of five rows, and every tenth page a picture.
void build(terdoc::Document& doc, int pages = kPages);
// The RTF of such a document, made once for each page count.
const QByteArray& generated(int pages = kPages);

}  // namespace rtfbench
