#pragma once
// The control's fields: runs of text whose characters carry a field number.

#include <QByteArray>
#include <QString>
#include <QTextDocument>

#include <optional>
#include <utility>

namespace terdoc {
class Document;
}

namespace legacyctl {

int fieldNumberAt(const QTextDocument& text, int position);
// Marks the range with the number; 0 takes the mark away.
void setFieldNumber(QTextDocument& text, int start, int length, int number);
// The first field run that starts at or after `from`: its start and length.
std::optional<std::pair<int, int>> nextField(const QTextDocument& text, int from);
// Data fields whose name is a number become text marked with it; other fields become text.
void expandFields(QTextDocument& text);
// The document as RTF, its marked runs written as data fields named by their number.
QByteArray rtfWithFields(const terdoc::Document& document);

QString selectedText(const QTextDocument& text, int start, int length);
// Replaces the range by `text` in the format of its first character; the new length.
int replaceSelection(QTextDocument& text, int start, int length, const QString& replacement);

}  // namespace legacyctl
