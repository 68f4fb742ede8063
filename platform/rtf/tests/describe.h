#pragma once
// A readable dump of what the model holds, for comparing two documents.

#include <QString>

#include "terdoc/document.h"

namespace rtftest {

QString describe(const terdoc::Document& document);
// The body's text with its tables in brackets: rows split by '/', cells by '|'.
QString outline(const terdoc::Document& document);
// Each paragraph with text and each table of the text in order, with its section and where it
// stands: "0 body Cuerpo", "1 h2 [A|B/C|D] 3000,2000" (h or f, the variant; the column widths).
QStringList placedOutline(const terdoc::Document& document);

}  // namespace rtftest
