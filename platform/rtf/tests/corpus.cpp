#include "corpus.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextTable>

#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

using namespace terdoc;

namespace rtftest {

QByteArray solidPng(int width, int height, Qt::GlobalColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

namespace {

QTextCharFormat chars(unsigned bits) {
    QTextCharFormat f = Document::defaultCharFormat();
    setStyleBits(f, bits, true);
    return f;
}

void paragraph(QTextCursor& c, const ParagraphAttributes& a) {
    QTextBlockFormat f = c.blockFormat();
    setParagraphAttributes(f, a);
    c.setBlockFormat(f);
}

void formats(Document& doc) {
    QTextCursor c(&doc.text());
    c.insertText("Normal ", Document::defaultCharFormat());
    c.insertText("negrita ", chars(kStyleBold));
    c.insertText("cursiva subrayada ", chars(kStyleItalic | kStyleUnderline));
    c.insertText("protegido ", chars(kStyleProtected));
    c.insertText("sensible", chars(kStyleSensitive));
    QTextCharFormat f = Document::defaultCharFormat();
    setFontFace(f, "Times New Roman");
    f.setFontPointSize(9.5);
    f.setFontStrikeOut(true);
    f.setForeground(QColor(200, 10, 10));
    f.setBackground(QColor(255, 255, 0));
    c.insertText(" tachado rojo", f);
    setScript(f, Script::Super);
    c.insertText("sup", f);
    setScript(f, Script::Sub);
    c.insertText("sub", f);
    c.insertBlock();
    c.insertText("Año: ñandú, € y “comillas” {llaves} \\barra\t tab",
                 Document::defaultCharFormat());
    c.insertText(QString::fromUtf8("Ω ≠ ☺"));
}

void paragraphs(Document& doc) {
    QTextCursor c(&doc.text());
    ParagraphAttributes a;
    a.alignment = kParaCentre;
    a.spaceBefore = 120;
    a.spaceAfter = 240;
    c.insertText("Centrado");
    paragraph(c, a);
    c.insertBlock();
    a = {};
    a.alignment = kParaJustify;
    a.leftIndent = 720;
    a.rightIndent = 360;
    a.firstIndent = -360;
    a.spacingPercent = 50;
    a.borders = kParaBorderAll;
    a.tabs = {{1440, TabKind::Left},
              {4320, TabKind::Right},
              {5000, TabKind::Centre},
              {6000, TabKind::Decimal}};
    c.insertText("Justificado\tcon\ttabuladores");
    paragraph(c, a);
    c.insertBlock();
    a = {};
    a.alignment = kParaRight;
    a.exactSpacing = 300;
    a.pageBreakBefore = true;
    a.borders = kParaBorderBottom;
    c.insertText("Derecha tras salto de página");
    paragraph(c, a);
    c.insertBlock();
    a = {};
    a.spacingPercent = 100;
    a.list = ListKind::Bullet;
    c.insertText("viñeta uno");
    paragraph(c, a);
    c.insertBlock();
    c.insertText("viñeta dos");
    paragraph(c, a);
    c.insertBlock();
    a.list = ListKind::Numbered;
    a.spacingPercent = 0;
    c.insertText("número uno");
    paragraph(c, a);
    c.insertBlock();
    paragraph(c, {});
    c.insertText(QString("línea") + QChar(QChar::LineSeparator) + "partida");
}

void fields(Document& doc) {
    QTextCursor c(&doc.text());
    c.insertText("Estimado ");
    insertField(c, {FieldKind::Data, "QNV:0000001A", "<Nombre del cliente>"});
    c.insertText(", ");
    QTextCharFormat bold = chars(kStyleBold | kStyleSensitive);
    c.setCharFormat(bold);
    insertField(c, {FieldKind::Data, "CMP:00000096", "<SOLICITAR:¿Qué {día}? \\ [-r2 -ts]>"});
    c.setCharFormat(Document::defaultCharFormat());
    c.insertBlock();
    insertField(c, {FieldKind::Data, "CND:0001:INI", "<01:CONDICIONAL:¿Incluir?>"});
    insertField(c, {FieldKind::Data, QString(99, 'N'), QString(2045, 'T')});
    c.insertText("Página ");
    insertField(c, {FieldKind::PageNumber, {}, "1"});
    c.insertText(" de ");
    insertField(c, {FieldKind::PageCount, {}, "3"});
}

void sections(Document& doc) {
    QTextCursor c(&doc.text());
    ParagraphAttributes header;
    header.placement = kParaHeader;
    header.alignment = kParaCentre;
    c.insertText("Encabezado ");
    insertField(c, {FieldKind::PageNumber, {}, "1"});
    QTextBlockFormat f;
    setParagraphAttributes(f, header);
    PageSetup first;
    first.marginLeft = 1000;
    first.headerDistance = 500;
    first.firstPageNumber = 5;
    setPageSetup(f, first);
    c.setBlockFormat(f);
    ParagraphAttributes footer;
    footer.placement = kParaFooter;
    QTextBlockFormat ff;
    setParagraphAttributes(ff, footer);
    c.insertBlock(ff);
    c.insertText("Pie de página");
    c.insertBlock(QTextBlockFormat());
    c.insertText("Cuerpo de la primera sección");
    QTextBlockFormat second;
    second.setProperty(kSectionBreakProperty, true);
    PageSetup landscape;
    landscape.landscape = true;
    landscape.width = 15840;
    landscape.height = 12240;
    landscape.marginTop = 720;
    setPageSetup(second, landscape);
    c.insertBlock(second);
    c.insertText("Segunda sección, apaisada");
    doc.setInfo(kInfoTitle, "Contrato {tipo}");
    doc.setInfo(kInfoAuthor, "José Pérez");
    doc.setInfo(kInfoCompany, "Institución");
    doc.setInfo(kInfoDocComment, "Comentarios\\varios");
    doc.setInfo(kInfoComment, "<Plantilla:1:S><Clave:4:E1F0>");
}

// A paragraph of a header or footer of one kind of page.
void insertMargin(QTextCursor& c, unsigned placement, unsigned variant, const QString& text) {
    ParagraphAttributes a;
    a.placement = placement;
    a.variant = variant;
    QTextBlockFormat f = c.blockFormat();
    setParagraphAttributes(f, a);
    c.setBlockFormat(f);
    c.insertText(text);
    c.insertBlock(QTextBlockFormat());
}

// First-page and left and right headers and footers; the second section has an even header of
// its own and keeps the others of the first.
void headerVariants(Document& doc) {
    QTextCursor c(&doc.text());
    PageSetup first;
    first.titlePage = true;
    first.facingPages = true;
    QTextBlockFormat f;
    setPageSetup(f, first);
    c.setBlockFormat(f);
    insertMargin(c, kParaHeader, kHeaderDefault, "Encabezado impar");
    insertMargin(c, kParaHeader, kHeaderEven, "Encabezado par");
    insertMargin(c, kParaHeader, kHeaderFirst, "Encabezado primera");
    insertMargin(c, kParaFooter, kHeaderDefault, "Pie impar");
    insertMargin(c, kParaFooter, kHeaderFirst, "Pie primera");
    c.insertText("Primera sección");
    QTextBlockFormat second;
    second.setProperty(kSectionBreakProperty, true);
    PageSetup facing;
    facing.facingPages = true;
    setPageSetup(second, facing);
    c.insertBlock(second);
    insertMargin(c, kParaHeader, kHeaderEven, "Otro encabezado par");
    c.insertText("Segunda sección");
}

// A letterhead: a header paragraph and a table in the header, then the body.
void headerTable(Document& doc) {
    QTextCursor c(&doc.text());
    insertMargin(c, kParaHeader, kHeaderDefault, "Membrete");
    c.movePosition(QTextCursor::PreviousBlock);
    c.movePosition(QTextCursor::EndOfBlock);
    QTextTableFormat tf;
    tf.setProperty(kColumnWidthsProperty, QVariantList{2500, 4000});
    QTextTable* table = c.insertTable(1, 2, tf);
    table->cellAt(0, 0).firstCursorPosition().insertText("Logo", Document::defaultCharFormat());
    table->cellAt(0, 1).firstCursorPosition().insertText("Oficina", Document::defaultCharFormat());
    setPlacement(*table, {kParaHeader, kHeaderDefault});
    c.movePosition(QTextCursor::End);
    c.insertText("Cuerpo", Document::defaultCharFormat());
}

void tables(Document& doc) {
    QTextCursor c(&doc.text());
    c.insertText("Antes de la tabla");
    c.insertBlock();
    QTextTableFormat tf;
    tf.setProperty(kColumnWidthsProperty, QVariantList{2000, 3000, 1500});
    QTextTable* table = c.insertTable(3, 3, tf);
    const char* texts[3][3] = {{"A1", "B1", "C1"}, {"A2", "", "C2"}, {"A3", "B3", ""}};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) {
            QTextCursor cell = table->cellAt(r, col).firstCursorPosition();
            cell.insertText(texts[r][col], Document::defaultCharFormat());
        }
    QTextCursor multi = table->cellAt(2, 2).firstCursorPosition();
    multi.insertText("dos", Document::defaultCharFormat());
    multi.insertBlock();
    multi.insertText("párrafos", Document::defaultCharFormat());
    table->mergeCells(0, 1, 1, 2);  // B1 over C1
    table->mergeCells(1, 0, 2, 1);  // A2 over A3
    QTextTableCell cell = table->cellAt(1, 2);
    QTextTableCellFormat cf = cell.format().toTableCellFormat();
    cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    cf.setProperty(kCellBordersProperty, QVariantList{20, 20, 20, 20});
    cell.setFormat(cf);
    c.movePosition(QTextCursor::End);
    c.insertText("Después de la tabla", Document::defaultCharFormat());
}

void objects(Document& doc) {
    QTextCursor c(&doc.text());
    c.insertText("Imagen: ");
    Picture png{PictureType::Png, tinyPng(), 1440, 720, 2, 2};
    doc.insertPicture(c, doc.addPicture(png));
    QByteArray wmf(64, '\x01');
    Picture meta{PictureType::Wmf, wmf, 2880, 1440, 5080, 2540};
    doc.insertPicture(c, doc.addPicture(meta));
    c.insertText(" nota");
    QTextCharFormat sup = Document::defaultCharFormat();
    setScript(sup, Script::Super);
    c.insertText("1", sup);
    c.insertText(QString(kObjectChar),
                 footnoteFormat({"Texto de la nota\nsegunda línea", false}, sup));
    c.insertText("i", sup);
    c.insertText(QString(kObjectChar), footnoteFormat({"Nota final", true}, sup));
    c.insertBlock(QTextBlockFormat(), Document::defaultCharFormat());
    c.insertText("Visite ");
    QTextCharFormat link = Document::defaultCharFormat();
    link.setAnchor(true);
    link.setAnchorHref("http://www.ejemplo.org/a?b=\"c\"");
    c.insertText("el sitio", link);
    c.insertText(" o ");
    link.setAnchorHref("#marca");
    c.insertText("la marca", link);
    c.insertText(" o ");
    link.setAnchorHref("mailto:alguien@ejemplo.org");
    c.insertText("escriba", link);
    c.insertBlock(QTextBlockFormat(), Document::defaultCharFormat());
    const int start = c.position();
    c.insertText("Texto marcado");
    doc.addBookmark("marca", start, c.position());
    doc.addBookmark("_top", 0, 0);
    doc.addBookmark("vacía", start + 5, start + 5);
    c.insertBlock();
    ParagraphAttributes framed;
    framed.frameId = doc.addFrame({720, 1440, 3000, 1000});
    QTextBlockFormat ff;
    setParagraphAttributes(ff, framed);
    c.setBlockFormat(ff);
    c.insertText("En un marco");
    c.insertBlock(ff);
    c.insertText("mismo marco");
    c.insertBlock(QTextBlockFormat());
    c.insertText("fuera");
}

void revisions(Document& doc) {
    QTextCursor c(&doc.text());
    c.insertText("Texto ");
    QTextCharFormat ins = Document::defaultCharFormat();
    setRevision(ins, {RevisionKind::Insertion, "Ana", QDateTime(QDate(2024, 3, 5), QTime(14, 30))});
    c.insertText("insertado", ins);
    QTextCharFormat del = Document::defaultCharFormat();
    setRevision(
        del, {RevisionKind::Deletion, "Luis Núñez", QDateTime(QDate(2023, 12, 31), QTime(23, 59))});
    c.insertText(" borrado", del);
    c.insertText(" fin", Document::defaultCharFormat());
}

}  // namespace

const std::vector<CorpusEntry>& corpus() {
    static const std::vector<CorpusEntry> entries = {
        {"formats", formats},
        {"paragraphs", paragraphs},
        {"fields", fields},
        {"sections", sections},
        {"header variants", headerVariants},
        {"tables", tables},
        {"header table", headerTable},
        {"objects", objects},
        {"revisions", revisions},
    };
    return entries;
}

}  // namespace rtftest
