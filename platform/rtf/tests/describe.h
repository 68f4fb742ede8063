#pragma once
// A readable dump of what the model holds, for comparing two documents.

#include <QString>

#include "terdoc/document.h"

namespace rtftest {

QString describe(const terdoc::Document& document);

}  // namespace rtftest
