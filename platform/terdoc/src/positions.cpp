#include "terdoc/positions.h"

#include <QTextBlock>
#include <QTextDocument>

#include "terdoc/objects.h"

namespace terdoc {

namespace {

// The control's width of each character of a fragment.
int widthOf(const QTextFragment& fragment) {
    const auto field = fieldOf(fragment.charFormat());
    return field ? int(field->name.size() + field->text.size()) + 2 : 1;
}

// Walks the text one fragment at a time, keeping both counts, until `stop` says the wanted
// position lies within the next `length` characters of width `width`; `inside` then gives the
// answer from the counts at the fragment's start.
template <typename Stop, typename Inside>
int walk(const QTextDocument& document, Stop stop, Inside inside) {
    int doc = 0;
    int control = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int width = widthOf(fragment);
            if (stop(doc, control, fragment.length(), width)) return inside(doc, control, width);
            doc += fragment.length();
            control += fragment.length() * width;
        }
        if (stop(doc, control, 1, 1)) return inside(doc, control, 1);  // the paragraph end
        ++doc;
        ++control;
    }
    return inside(doc, control, 1);
}

}  // namespace

int toControlPosition(const QTextDocument& document, int position) {
    return walk(
        document, [&](int doc, int, int length, int) { return position < doc + length; },
        [&](int doc, int control, int width) {
            return control + std::max(0, position - doc) * width;
        });
}

int toDocumentPosition(const QTextDocument& document, int controlPosition) {
    return walk(
        document,
        [&](int, int control, int length, int width) {
            return controlPosition < control + length * width;
        },
        [&](int doc, int control, int width) {
            return doc + std::max(0, controlPosition - control) / width;
        });
}

int controlLength(const QTextDocument& document) {
    return toControlPosition(document, document.characterCount()) - 1;
}

}  // namespace terdoc
