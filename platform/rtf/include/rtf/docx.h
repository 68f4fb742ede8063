#pragma once
// The control's reader of ".docx" files: text, character and paragraph formats, tables, pictures,
// headers and footers, hyperlinks, bookmarks, tracked changes and fields.

#include <QByteArray>

#include "rtf/rtf.h"

namespace terdoc {
class Document;
}

namespace rtf {

// Replaces the document's content by the DOCX package in `data`. What is not a package, has no
// main document, holds damaged XML or would unpack beyond fixed limits is refused through the
// result, keeping what could be read. Linear in the size of the input.
ReadResult readDocx(const QByteArray& data, terdoc::Document& document);

}  // namespace rtf
