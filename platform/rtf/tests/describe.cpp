#include "describe.h"

#include <QCryptographicHash>
#include <QTextBlock>
#include <QTextTable>

#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

using namespace terdoc;

namespace rtftest {

namespace {

QString chars(const QTextCharFormat& f) {
    QString s = QStringLiteral("[%1 %2 s%3 sc%4")
                    .arg(fontFace(f))
                    .arg(f.fontPointSize())
                    .arg(styleBits(f))
                    .arg(int(script(f)));
    if (f.fontStrikeOut()) s += " strike";
    if (f.foreground().style() != Qt::NoBrush) s += " fg" + f.foreground().color().name();
    if (f.background().style() != Qt::NoBrush) s += " bg" + f.background().color().name();
    if (f.isAnchor()) s += " href=" + f.anchorHref();
    const Revision r = revisionOf(f);
    if (r.kind != RevisionKind::None)
        s += QStringLiteral(" rev%1 %2 %3")
                 .arg(int(r.kind))
                 .arg(r.author, r.time.toString(Qt::ISODate));
    return s + "]";
}

QString object(const Document& doc, const QTextCharFormat& f) {
    if (const auto field = fieldOf(f))
        return QStringLiteral("<field %1 %2 %3>")
            .arg(int(field->kind))
            .arg(field->name, field->text);
    if (const auto note = footnoteOf(f))
        return QStringLiteral("<note %1 %2>").arg(note->endnote).arg(note->text);
    if (const int id = pictureIdOf(f)) {
        const Picture* p = doc.picture(id);
        return QStringLiteral("<pict %1 %2x%3 %4x%5 %6>")
            .arg(int(p->type))
            .arg(p->width)
            .arg(p->height)
            .arg(p->sourceWidth)
            .arg(p->sourceHeight)
            .arg(QString(QCryptographicHash::hash(p->data, QCryptographicHash::Md5).toHex()));
    }
    return "<?>";
}

QString block(const Document& doc, const QTextBlock& b) {
    const ParagraphAttributes a = paragraphAttributes(b.blockFormat());
    QString s =
        QStringLiteral("P al%1 li%2 ri%3 fi%4 sb%5 sa%6 pct%7 ex%8 br%9 pl%10 list%11 pb%12")
            .arg(a.alignment)
            .arg(a.leftIndent)
            .arg(a.rightIndent)
            .arg(a.firstIndent)
            .arg(a.spaceBefore)
            .arg(a.spaceAfter)
            .arg(a.spacingPercent)
            .arg(a.exactSpacing)
            .arg(a.borders)
            .arg(a.placement)
            .arg(int(a.list))
            .arg(a.pageBreakBefore);
    if (a.variant) s += QStringLiteral(" variant%1").arg(a.variant);
    if (a.frameId) {
        const FrameGeometry* g = doc.frame(a.frameId);
        s += QStringLiteral(" frame%1(%2,%3,%4,%5)")
                 .arg(a.frameId)
                 .arg(g->x)
                 .arg(g->y)
                 .arg(g->width)
                 .arg(g->height);
    }
    for (const TabStop& t : a.tabs)
        s += QStringLiteral(" tab%1:%2").arg(t.position).arg(int(t.kind));
    if (startsSection(b)) {
        const PageSetup p = pageSetupOf(b.blockFormat());
        s += QStringLiteral(" SECTION %1x%2 l%3 m%4,%5,%6,%7 h%8 f%9 n%10")
                 .arg(p.width)
                 .arg(p.height)
                 .arg(p.landscape)
                 .arg(p.marginLeft)
                 .arg(p.marginRight)
                 .arg(p.marginTop)
                 .arg(p.marginBottom)
                 .arg(p.headerDistance)
                 .arg(p.footerDistance)
                 .arg(p.firstPageNumber);
        if (p.titlePage) s += " title";
        if (p.facingPages) s += " facing";
    }
    s += "\n";
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        const QTextCharFormat f = fr.charFormat();
        const bool isObject = f.isImageFormat() || f.objectType() != QTextFormat::NoObject;
        s += "  " + chars(f) + (isObject ? object(doc, f).repeated(fr.length()) : fr.text()) + "\n";
    }
    if (QTextTable* table = qobject_cast<QTextTable*>(QTextCursor(b).currentFrame())) {
        const QTextTableCell cell = table->cellAt(b.position());
        s += QStringLiteral("  cell %1,%2 span %3x%4 va%5 borders %6\n")
                 .arg(cell.row())
                 .arg(cell.column())
                 .arg(cell.rowSpan())
                 .arg(cell.columnSpan())
                 .arg(int(cell.format().toCharFormat().verticalAlignment()))
                 .arg(cell.format().property(kCellBordersProperty).toStringList().join(","));
    }
    return s;
}

QString tableOutline(QTextTable* table) {
    QStringList rows;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            QStringList parts;
            for (auto in = cell.begin(); !in.atEnd(); ++in) {
                if (auto* inner = qobject_cast<QTextTable*>(in.currentFrame()))
                    parts << tableOutline(inner);
                else if (!in.currentFrame())
                    parts << in.currentBlock().text();
            }
            cells << parts.join(QLatin1Char(' ')).trimmed();
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return "[" + rows.join(QLatin1Char('/')) + "]";
}

}  // namespace

QString describe(const Document& doc) {
    QString s;
    for (int item : {kInfoTitle, kInfoAuthor, kInfoCompany, kInfoComment, kInfoDocComment})
        s += QStringLiteral("info %1: %2\n").arg(item).arg(doc.info(item));
    for (QTextBlock b = doc.text().begin(); b.isValid(); b = b.next()) s += block(doc, b);
    for (const Bookmark& b : doc.bookmarks())
        s += QStringLiteral("bookmark %1 %2-%3\n").arg(b.name).arg(b.start).arg(b.end);
    return s;
}

QString outline(const Document& document) {
    QTextFrame* frame = document.text().rootFrame();
    QStringList items;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
            items << tableOutline(table);
        else if (!it.currentFrame())
            items << it.currentBlock().text();
    }
    return items.join(QLatin1Char(' ')).trimmed();
}

}  // namespace rtftest

namespace rtftest {

QStringList placedOutline(const Document& document) {
    QStringList items;
    int section = -1;
    for (auto it = document.text().rootFrame()->begin(); !it.atEnd(); ++it) {
        auto* table = qobject_cast<QTextTable*>(it.currentFrame());
        const QTextBlock block =
            table ? table->cellAt(0, 0).firstCursorPosition().block() : it.currentBlock();
        if (it.currentFrame() && !table) continue;
        if (startsSection(block)) ++section;
        if (!table && block.text().isEmpty()) continue;
        const Placement p = table ? placementOf(*table) : placementOf(block);
        const QString where = p.placement == 0             ? QStringLiteral("body")
                              : p.placement == kParaHeader ? QStringLiteral("h%1").arg(p.variant)
                                                           : QStringLiteral("f%1").arg(p.variant);
        QString what = block.text();
        if (table) {
            QStringList widths;
            for (const QVariant& w : table->format().property(kColumnWidthsProperty).toList())
                widths << w.toString();
            what = tableOutline(table) + QLatin1Char(' ') + widths.join(QLatin1Char(','));
        }
        items << QStringLiteral("%1 %2 %3").arg(section).arg(where, what);
    }
    return items;
}

}  // namespace rtftest
