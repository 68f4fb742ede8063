#include "fields.h"

#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <vector>

namespace legacyctl {

namespace {

constexpr int kFieldNumberProperty = QTextFormat::UserProperty + 900;

struct Run {
    int start;
    int length;
    int number;
};

// The marked runs in order; neighbouring fragments with the same number are one run.
std::vector<Run> markedRuns(const QTextDocument& text) {
    std::vector<Run> runs;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int number = fragment.charFormat().intProperty(kFieldNumberProperty);
            if (number == 0) continue;
            if (!runs.empty() && runs.back().number == number &&
                runs.back().start + runs.back().length == fragment.position()) {
                runs.back().length += fragment.length();
            } else {
                runs.push_back({fragment.position(), fragment.length(), number});
            }
        }
    }
    return runs;
}

QTextCursor rangeCursor(QTextDocument& text, int start, int length) {
    QTextCursor cursor(&text);
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    return cursor;
}

}  // namespace

int fieldNumberAt(const QTextDocument& text, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&text));
    cursor.setPosition(std::min(position + 1, text.characterCount() - 1));
    if (cursor.position() == position) return 0;
    return cursor.charFormat().intProperty(kFieldNumberProperty);
}

void setFieldNumber(QTextDocument& text, int start, int length, int number) {
    if (length <= 0) return;
    QTextCursor cursor = rangeCursor(text, start, length);
    if (number == 0) {
        // Each fragment keeps its own format: only the mark goes.
        for (const Run& run : markedRuns(text)) {
            const int from = std::max(run.start, start);
            const int to = std::min(run.start + run.length, start + length);
            if (from >= to) continue;
            QTextCursor part = rangeCursor(text, from, to - from);
            QTextCharFormat format = part.charFormat();
            format.clearProperty(kFieldNumberProperty);
            part.setCharFormat(format);
        }
        return;
    }
    QTextCharFormat format;
    format.setProperty(kFieldNumberProperty, number);
    cursor.mergeCharFormat(format);
}

std::optional<std::pair<int, int>> nextField(const QTextDocument& text, int from) {
    for (const Run& run : markedRuns(text)) {
        if (run.start >= from) return std::pair{run.start, run.length};
    }
    return std::nullopt;
}

void expandFields(QTextDocument& text) {
    QTextCursor cursor(&text);
    for (;;) {
        cursor = text.find(QString(terdoc::kObjectChar), cursor);
        if (cursor.isNull()) return;
        const auto field = terdoc::fieldOf(cursor.charFormat());
        if (!field) continue;
        bool isNumber = false;
        const int number = field->name.toInt(&isNumber);
        QTextCharFormat format = cursor.charFormat();
        format.setObjectType(QTextFormat::NoObject);
        format.clearProperty(terdoc::kFieldKindProperty);
        format.clearProperty(terdoc::kFieldNameProperty);
        format.clearProperty(terdoc::kFieldTextProperty);
        if (isNumber && number > 0) format.setProperty(kFieldNumberProperty, number);
        cursor.insertText(field->text, format);
    }
}

QByteArray rtfWithFields(const terdoc::Document& document) {
    terdoc::Document copy;
    QTextCursor all(const_cast<QTextDocument*>(&document.text()));
    all.select(QTextCursor::Document);
    QTextCursor(&copy.text()).insertFragment(QTextDocumentFragment(all));
    const std::vector<Run> runs = markedRuns(copy.text());
    // From the end, so that earlier positions stay where they are.
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        QTextCursor cursor = rangeCursor(copy.text(), it->start, it->length);
        const QString shown = cursor.selectedText();
        QTextCharFormat format = cursor.charFormat();
        format.clearProperty(kFieldNumberProperty);
        cursor.removeSelectedText();
        cursor.setCharFormat(format);
        terdoc::insertField(cursor, {terdoc::FieldKind::Data, QString::number(it->number), shown});
    }
    return rtf::write(copy);
}

QString selectedText(const QTextDocument& text, int start, int length) {
    QString selected = rangeCursor(const_cast<QTextDocument&>(text), start, length).selectedText();
    return selected.replace(QChar::ParagraphSeparator, u'\n');
}

int replaceSelection(QTextDocument& text, int start, int length, const QString& replacement) {
    QTextCursor first(&text);
    first.setPosition(std::min(start + 1, text.characterCount() - 1));
    const QTextCharFormat format = first.charFormat();
    QTextCursor cursor = rangeCursor(text, start, length);
    cursor.insertText(replacement, format);
    return cursor.position() - start;
}

}  // namespace legacyctl
