#pragma once
// What the reader keeps for each group and for the document while it reads.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTextFrame>
#include <vector>

#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"

namespace rtf {

enum class Destination {
    Body,  // text goes into the document
    Skip,  // ignored, with everything inside it
    FontTable,
    ColorTable,
    RevisionTable,
    Info,      // the group of document information, holding the items
    InfoItem,  // one item's text
    FieldInstruction,
    FieldResult,  // collected as the visible text of a data or page field
    Picture,
    Footnote,
    BookmarkStart,
    BookmarkEnd,
    ParagraphNumbering,  // \*\pn: old-style bullets and numbers
    ListTable,
    ListOverrideTable,
    ShapePropertyName,  // \sn of a shape's property
};

struct CharProps {
    int font = -1;  // -1 = the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    terdoc::Script script = terdoc::Script::Normal;
    int foreground = 0;  // colour-table index; 0 = automatic
    int highlight = 0;
    unsigned ownBits = 0;  // sensitive and protected
    int revision = 0;      // 0 none, 1 inserted, 2 deleted
    int revisionAuthor = 0;
    int revisionTime = 0;
    QString href;
    bool operator==(const CharProps&) const = default;
};

struct FramePlacement {
    bool set = false;
    terdoc::FrameGeometry geometry;
};

struct ParaProps {
    terdoc::ParagraphAttributes attributes;
    bool inTable = false;
    int tableDepth = 1;
    int listNumberOverride = 0;  // \lsN
    FramePlacement frame;
    int lineSpacing = 0;  // \sl as read; its meaning depends on \slmult
    bool lineMultiple = false;
    terdoc::TabKind pendingTab = terdoc::TabKind::Left;
    unsigned lastBorder = 0;  // the border flag that \brdrnone would take back
};

struct GroupState {
    Destination destination = Destination::Body;
    CharProps chars;
    ParaProps para;
    unsigned placement = 0;  // header or footer text; not reset by \pard
    unsigned variant = 0;    // of header or footer text: terdoc::HeaderVariant
    int unicodeSkip = 1;
    bool ownsCollector = false;  // the group that opened the current collector
    bool ownsPlacement = false;  // the group of a header or footer
    bool ownsShape = false;      // the group of a shape (\shp)
    bool ownsShapeText = false;  // the group of a text box's text (\shptxt)
};

// A shape being read: its place, and the frame its picture or text goes into.
struct ShapeState {
    int left = 0, top = 0, right = 0, bottom = 0;  // twips
    bool fromPageLeft = false;                     // else from the margin
    bool fromPageTop = false;
    bool active = false;
    QString property;     // the name of the property whose value comes next
    bool inFlow = false;  // in a table, a header or a footer: its content stays in the text
    QTextFrame* frame = nullptr;
};

enum class FieldType { Other, Data, PageNumber, PageCount, Hyperlink, Kept };

struct FieldContext {
    int depth = 0;  // group depth of the \field group
    QString instruction;
    QString result;
    FieldType type = FieldType::Other;
    QString target;
    CharProps resultChars;
    bool resultStarted = false;
    bool classified = false;  // by its instruction, once its result begins or it ends
};

struct CellDef {
    int right = 0;
    bool mergeFirst = false;
    bool merged = false;
    bool vmergeFirst = false;
    bool vmerged = false;
    int valign = 0;                 // 0 top, 1 centre, 2 bottom
    int borders[4] = {0, 0, 0, 0};  // top, bottom, left, right; twips
};

struct PictureProps {
    terdoc::PictureType type = terdoc::PictureType::Png;
    bool known = false;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    QByteArray data;
    int pendingNibble = -1;
};

// Text collected by a destination that does not go into the body.
struct Collector {
    Destination destination;
    QString text;
    int item = 0;  // info item, font number, colour parts...
    PictureProps picture;
    bool endnote = false;
};

struct FontEntry {
    QString name;
    int codepage = 0;  // 0 = the document's
};

}  // namespace rtf
