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

// A PNG of one colour.
QByteArray solidPng(int width, int height, Qt::GlobalColor colour);
// A two-by-two PNG.
inline QByteArray tinyPng() {
    return solidPng(2, 2, Qt::red);
}

}  // namespace rtftest
