#pragma once
// Documents that the tests build, one for each element of the model.

#include <QTextCursor>
#include <functional>

#include "terdoc/document.h"

namespace rtftest {

struct CorpusEntry {
    const char* name;
    std::function<void(terdoc::Document&)> build;
};

const std::vector<CorpusEntry>& corpus();

// A one-pixel PNG.
QByteArray tinyPng();

}  // namespace rtftest
