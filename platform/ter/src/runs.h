#pragma once
// Changing the character format of a selection run by run, so that each run keeps the
// attributes that the change does not touch.

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace ter {

// Applies `change` to each run of the selection; without a selection, to the format that typing
// at the caret takes.
template <typename Change>
void forEachRun(QTextCursor& cursor, Change change) {
    if (!cursor.hasSelection()) {
        QTextCharFormat format = cursor.charFormat();
        change(format);
        cursor.setCharFormat(format);
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextDocument* document = cursor.document();
    cursor.beginEditBlock();
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from >= to) continue;
            QTextCursor run(document);
            run.setPosition(from);
            run.setPosition(to, QTextCursor::KeepAnchor);
            QTextCharFormat format = fragment.charFormat();
            change(format);
            // A run the change leaves as it was adds no step to the undo history.
            if (format == fragment.charFormat()) continue;
            run.setCharFormat(format);
        }
    }
    cursor.endEditBlock();
}

}  // namespace ter
