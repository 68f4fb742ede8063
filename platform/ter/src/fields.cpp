// Fields: a hidden name and a visible text, kept together and counted as one unit.

#include "buffers.h"
#include "window.h"

#include "ter/ter.h"

#include <QTextDocument>

#include <algorithm>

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
    base.setBackground(QColor(224, 224, 224));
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
    const TextMap& map = window->map();
    long from = 0;
    if (mode == FIND_NEXT) {
        const long caret = map.toTer(window->cursor().position());
        const FieldSpan* current = map.fieldAt(caret);
        from = current ? current->terEnd : caret;
    }
    const std::vector<FieldSpan>& fields = map.fields();
    const auto first =
        std::lower_bound(fields.begin(), fields.end(), from,
                         [](const FieldSpan& field, long start) { return field.terStart < start; });
    for (auto it = first; it != fields.end(); ++it) {
        const FieldSpan& field = *it;
        if (field.kind != terdoc::FieldKind::Data || !field.name.startsWith(prefix)) continue;
        if (mode != FIND_DOC_INFO) {
            QTextCursor cursor = window->cursor();
            cursor.setPosition(field.qtStart);
            window->setCursor(cursor);
        }
        return TRUE;
    }
    return FALSE;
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
