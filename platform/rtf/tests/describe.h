#pragma once
// A readable dump of what the model holds, for comparing two documents.

#include <QString>

#include "terdoc/document.h"

namespace rtftest {

QString describe(const terdoc::Document& document);
// The body's text with its tables in brackets: rows split by '/', cells by '|'.
QString outline(const terdoc::Document& document);

}  // namespace rtftest
