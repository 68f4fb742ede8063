#include "terdoc/objects.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include "terdoc/properties.h"

namespace terdoc {

namespace {

// The instruction's words: a quoted text is one word, without its quotes.
QStringList instructionWords(const QString& instruction) {
    QStringList words;
    QString word;
    bool quoted = false;
    bool started = false;
    for (const QChar c : instruction) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            started = true;
        } else if (c.isSpace() && !quoted) {
            if (started) words << word;
            word.clear();
            started = false;
        } else {
            word += c;
            started = true;
        }
    }
    if (started) words << word;
    return words;
}

bool isButton(const QStringList& words) {
    if (words.isEmpty()) return false;
    const QString keyword = words.first().toUpper();
    return keyword == QLatin1String("MACROBUTTON") || keyword == QLatin1String("GOTOBUTTON");
}

}  // namespace

bool keepsOtherField(const QString& instruction, bool hasResult) {
    const QStringList words = instructionWords(instruction);
    return !words.isEmpty() && (!hasResult || isButton(words));
}

QString instructionDisplayText(const QString& instruction) {
    const QStringList words = instructionWords(instruction);
    if (!isButton(words) || words.size() < 3) return {};
    return words.mid(2).join(QLatin1Char(' ')).left(kMaxFieldText);
}

QTextCharFormat fieldFormat(const Field& field, const QTextCharFormat& base) {
    QTextCharFormat format = base;
    format.setObjectType(kFieldObject);
    format.setProperty(kFieldKindProperty, int(field.kind));
    format.setProperty(kFieldNameProperty, field.name);
    format.setProperty(kFieldTextProperty, field.text);
    return format;
}

std::optional<Field> fieldOf(const QTextCharFormat& format) {
    if (format.objectType() != kFieldObject) return std::nullopt;
    return Field{FieldKind(format.intProperty(kFieldKindProperty)),
                 format.stringProperty(kFieldNameProperty),
                 format.stringProperty(kFieldTextProperty)};
}

void insertField(QTextCursor& cursor, const Field& field) {
    cursor.insertText(QString(kObjectChar), fieldFormat(field, cursor.charFormat()));
}

std::optional<Field> fieldAt(const QTextDocument& document, int position) {
    if (document.characterAt(position) != kObjectChar) return std::nullopt;
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position)) return fieldOf(fragment.charFormat());
    }
    return std::nullopt;
}

QTextCharFormat footnoteFormat(const Footnote& note, const QTextCharFormat& base) {
    QTextCharFormat format = base;
    format.setObjectType(kFootnoteObject);
    format.setProperty(kFootnoteTextProperty, note.text);
    if (note.endnote) format.setProperty(kFootnoteEndnoteProperty, true);
    return format;
}

std::optional<Footnote> footnoteOf(const QTextCharFormat& format) {
    if (format.objectType() != kFootnoteObject) return std::nullopt;
    return Footnote{format.stringProperty(kFootnoteTextProperty),
                    format.boolProperty(kFootnoteEndnoteProperty)};
}

Revision revisionOf(const QTextCharFormat& format) {
    const auto kind = RevisionKind(format.intProperty(kRevisionKindProperty));
    if (kind == RevisionKind::None) return {};
    return Revision{kind, format.stringProperty(kRevisionAuthorProperty),
                    format.property(kRevisionTimeProperty).toDateTime()};
}

void setRevision(QTextCharFormat& format, const Revision& revision) {
    if (revision.kind == RevisionKind::None) {
        format.clearProperty(kRevisionKindProperty);
        format.clearProperty(kRevisionAuthorProperty);
        format.clearProperty(kRevisionTimeProperty);
        return;
    }
    format.setProperty(kRevisionKindProperty, int(revision.kind));
    format.setProperty(kRevisionAuthorProperty, revision.author);
    format.setProperty(kRevisionTimeProperty, revision.time);
}

int pictureIdOf(const QTextCharFormat& format) {
    return format.isImageFormat() ? format.intProperty(kPictureIdProperty) : 0;
}

}  // namespace terdoc
