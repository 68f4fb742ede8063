#include "terdoc/objects.h"

#include <QTextBlock>
#include <QTextDocument>

#include "terdoc/properties.h"

namespace terdoc {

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
