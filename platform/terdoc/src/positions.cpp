#include "terdoc/positions.h"

#include <QTextBlock>
#include <QTextDocument>

#include "terdoc/objects.h"

namespace terdoc {

namespace {

int extent(const Field& field) {
    return int(field.name.size() + field.text.size()) + 2;
}

// Walks the fragments up to a limit in one of the two counts and gives both counts there.
template <typename Stop>
std::pair<int, int> walk(const QTextDocument& document, Stop stop) {
    int doc = 0;
    int control = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const auto field = fieldOf(fragment.charFormat());
            const int perChar = field ? extent(*field) : 1;
            for (int i = 0; i < fragment.length(); ++i) {
                if (stop(doc, control, perChar)) return {doc, control};
                ++doc;
                control += perChar;
            }
        }
        if (stop(doc, control, 1)) return {doc, control};
        ++doc;  // the paragraph end
        ++control;
    }
    return {doc, control};
}

}  // namespace

int toControlPosition(const QTextDocument& document, int position) {
    return walk(document, [&](int doc, int, int) { return doc >= position; }).second;
}

int toDocumentPosition(const QTextDocument& document, int controlPosition) {
    return walk(document,
                [&](int, int control, int width) { return control + width > controlPosition; })
        .first;
}

int controlLength(const QTextDocument& document) {
    return walk(document, [](int, int, int) { return false; }).second - 1;
}

}  // namespace terdoc
