#pragma once
// The units that the control keeps inside the text: data fields, page fields, footnotes, and the
// marks of tracked changes. A field or footnote is one object character (U+FFFC) whose format
// carries its parts, so that the caret cannot enter it and deleting it removes it whole.

#include <QDateTime>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <optional>

namespace terdoc {

constexpr QChar kObjectChar = QChar(0xFFFC);
constexpr int kMaxFieldName = 99;
constexpr int kMaxFieldText = 2045;

// Other: a field of another word processor that the control does not work out, kept with its
// instruction as its name and shown with the text it had or that its instruction shows.
enum class FieldKind { Data = 0, PageNumber = 1, PageCount = 2, Other = 3 };

struct Field {
    FieldKind kind = FieldKind::Data;
    QString name;  // hidden; empty for page fields, the instruction of other fields
    QString text;  // visible
    bool operator==(const Field&) const = default;
};

// Fields of other kinds that are kept as fields when read: buttons, whose instruction holds the
// text they show, and any field that comes without a result.
bool keepsOtherField(const QString& instruction, bool hasResult);
// The text that a field's instruction shows by itself: a button's words after its target.
QString instructionDisplayText(const QString& instruction);

// The format of a field character, on top of the surrounding character format.
QTextCharFormat fieldFormat(const Field& field, const QTextCharFormat& base);
std::optional<Field> fieldOf(const QTextCharFormat& format);
// Inserts the field at the cursor as one unit.
void insertField(QTextCursor& cursor, const Field& field);
// The field at a document position, if the character there is one.
std::optional<Field> fieldAt(const QTextDocument& document, int position);

// A footnote or endnote. Its reference mark is ordinary text in front of it.
struct Footnote {
    QString text;
    bool endnote = false;
    bool operator==(const Footnote&) const = default;
};
QTextCharFormat footnoteFormat(const Footnote& note, const QTextCharFormat& base);
std::optional<Footnote> footnoteOf(const QTextCharFormat& format);

// Tracked changes: the text stays in the document, marked with its kind, author and time.
enum class RevisionKind { None = 0, Insertion = 1, Deletion = 2 };
struct Revision {
    RevisionKind kind = RevisionKind::None;
    QString author;
    QDateTime time;  // minute precision, local time
    bool operator==(const Revision&) const = default;
};
Revision revisionOf(const QTextCharFormat& format);
void setRevision(QTextCharFormat& format, const Revision& revision);

// Lets a document's layout size and draw fields (their visible text) and footnote anchors. The
// model's own text has them; a copy of it (QTextDocument::clone) or a document of its own, such
// as a page header, needs them too.
void registerObjectHandlers(QTextDocument& document);

// The picture of an image character (0 when the character is none).
int pictureIdOf(const QTextCharFormat& format);

}  // namespace terdoc
