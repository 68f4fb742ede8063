// Fields: a hidden name and a visible text, kept together and counted as one unit.

#include "buffers.h"
#include "window.h"

#include "ter/ter.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace ter {

namespace {

// A selection has the caret at its end, where the next field may begin; the field meant is the
// one the selection begins with (the template engine selects a field whole, then deletes it).
const FieldSpan* fieldAtCaret(TerWindow& window) {
    const TextMap& map = window.map();
    const QTextCursor cursor = window.cursor();
    return map.fieldAt(map.toTer(cursor.selectionStart()));
}

int fieldItem(const FieldSpan* field, int item, char* buffer, int size) {
    if (!field || field->kind != terdoc::FieldKind::Data ||
        (item != FIELD_NAME && item != FIELD_TEXT)) {
        copyToBuffer(QString(), buffer, size);
        return 0;
    }
    return copyToBuffer(item == FIELD_NAME ? field->name : field->text, buffer, size);
}

// The first field whose name begins with `prefix`: in the edited document from a control
// position on, through its map (kept up to date as the fields are replaced), in any other from
// its start, read straight from the text so that no map is made of a document only passed over.
std::optional<int> firstField(TerWindow& window, const QTextDocument& document, long from,
                              const QString& prefix) {
    if (&document == window.document()) {
        const FieldSpan* found =
            window.map().findField(from, [&prefix](terdoc::FieldKind kind, const QString& name) {
                return kind == terdoc::FieldKind::Data && name.startsWith(prefix);
            });
        if (found) return found->qtStart;
        return std::nullopt;
    }
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const std::optional<terdoc::Field> field = terdoc::fieldOf(it.fragment().charFormat());
            if (field && field->kind == terdoc::FieldKind::Data && field->name.startsWith(prefix))
                return it.fragment().position();
        }
    }
    return std::nullopt;
}

struct FieldHit {
    MarginDocument place;  // the body has no section and no placement
    int qtPosition = 0;
};

// Searches `start` from `from` on; while the header and footer are edited, the search goes on
// from the body into every header and footer, and from one of them into those after it.
std::optional<FieldHit> findFrom(TerWindow& window, QTextDocument& start, long from,
                                 const QString& prefix) {
    if (const std::optional<int> qt = firstField(window, start, from, prefix))
        return FieldHit{{&start}, *qt};
    if (!window.headerFooterMode()) return std::nullopt;
    const std::vector<MarginDocument> margins = marginDocuments(window.content());
    auto it = margins.begin();
    if (&start != window.body()) {
        it = std::find_if(margins.begin(), margins.end(),
                          [&](const MarginDocument& m) { return m.document == &start; });
        if (it != margins.end()) ++it;
    }
    for (; it != margins.end(); ++it)
        if (const std::optional<int> qt = firstField(window, *it->document, 0, prefix))
            return FieldHit{*it, *qt};
    return std::nullopt;
}

// The caret goes to the field, into its document when that is not the one being edited, so that
// whatever the host does next at the caret it does there.
void moveTo(TerWindow& window, const FieldHit& hit) {
    QTextDocument* document = hit.place.document;
    if (document == window.body())
        window.setTarget(Target::Body);
    else if (document != window.document())
        editMargin(window, hit.place);
    QTextCursor cursor = window.cursor();
    if (cursor.document() != document) cursor = QTextCursor(document);
    cursor.setPosition(hit.qtPosition);
    window.setCursor(cursor);
}

}  // namespace

BOOL TerInsertField(HWND hwnd, const QString& name, const QString& text, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable() || name.isEmpty()) return FALSE;
    window->hostEdit(repaint);
    QTextCursor cursor = window->cursor();
    cursor.clearSelection();
    const int start = cursor.position();
    QTextCharFormat base = cursor.charFormat();
    base.setObjectType(QTextFormat::NoObject);
    base.setBackground(fieldShade());
    cursor.insertText(QString(terdoc::kObjectChar),
                      terdoc::fieldFormat({terdoc::FieldKind::Data, name, text}, base));
    // The caret stays at the field; the caller steps over it.
    cursor.setPosition(start);
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL TerFindField(HWND hwnd, int mode, const QString& prefix, int, int) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    std::optional<FieldHit> hit;
    if (mode == FIND_NEXT) {
        const TextMap& map = window->map();
        const long caret = map.toTer(window->cursor().position());
        const FieldSpan* current = map.fieldAt(caret);
        hit = findFrom(*window, *window->document(), current ? current->terEnd : caret, prefix);
    } else {
        QTextDocument& first = window->headerFooterMode() ? *window->body() : *window->document();
        hit = findFrom(*window, first, 0, prefix);
    }
    if (!hit) return FALSE;
    if (mode != FIND_DOC_INFO) moveTo(*window, *hit);
    return TRUE;
}

int GetTerFieldText(HWND hwnd, long position, int item, char* buffer, int size) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    if (position == kCurrentPosition) return fieldItem(fieldAtCaret(*window), item, buffer, size);
    return fieldItem(window->map().fieldAt(position), item, buffer, size);
}

int GetTerFieldTextAt(HWND hwnd, long line, int col, int item, char* buffer, int size) {
    const long position = TerLineColToPos(hwnd, line, col);
    if (position < 0) return fieldItem(nullptr, item, buffer, size);
    return GetTerFieldText(hwnd, position, item, buffer, size);
}

BOOL TerDeleteField(HWND hwnd, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable()) return FALSE;
    const FieldSpan* field = fieldAtCaret(*window);
    if (!field || field->kind != terdoc::FieldKind::Data) return FALSE;
    QTextCursor cursor(window->document());
    cursor.setPosition(field->qtStart);
    cursor.setPosition(field->qtEnd, QTextCursor::KeepAnchor);
    if (window->selectionTouchesProtected(cursor)) return FALSE;
    window->hostEdit(repaint);
    cursor.beginEditBlock();  // no column measured for a caret that moves on (deleteRange)
    cursor.removeSelectedText();
    cursor.endEditBlock();
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
}

}  // namespace ter
