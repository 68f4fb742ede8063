#include <gtest/gtest.h>
#include <zip.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <functional>
#include <map>

#include "corpus.h"
#include "describe.h"
#include "rtf/docx.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

using namespace terdoc;

namespace {

using Parts = std::map<std::string, QByteArray>;

QByteArray zipOf(const Parts& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_source_keep(buffer);
    for (const auto& [name, bytes] : parts) {
        void* copy = malloc(size_t(std::max<qsizetype>(1, bytes.size())));
        memcpy(copy, bytes.constData(), size_t(bytes.size()));
        zip_file_add(archive, name.c_str(),
                     zip_source_buffer(archive, copy, zip_uint64_t(bytes.size()), 1),
                     ZIP_FL_OVERWRITE);
    }
    zip_close(archive);
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    zip_source_read(buffer, out.data(), zip_uint64_t(size));
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return out;
}

QByteArray png(int width, int height) {
    return rtftest::solidPng(width, height, Qt::blue);
}

const char* kNs =
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
    R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" )"
    R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")";

QByteArray xmlPart(const char* root, const QByteArray& body) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:") + root +
           " " + kNs + ">" + body + "</w:" + root + ">";
}

QByteArray relation(const char* id, const char* type, const char* target, bool external = false) {
    return QByteArray("<Relationship Id=\"") + id +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type +
           "\" Target=\"" + target + "\"" + (external ? " TargetMode=\"External\"" : "") + "/>";
}

QByteArray relationships(const QByteArray& items) {
    return "<?xml version=\"1.0\"?><Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
           items + "</Relationships>";
}

// A package as a word processor writes it, with the body, more parts and the main part's
// relationships given.
QByteArray docx(const QByteArray& body, Parts parts = {}, const QByteArray& rels = {},
                const char* mainPart = "word/document.xml") {
    parts["[Content_Types].xml"] =
        R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/></Types>)";
    parts["_rels/.rels"] = relationships(relation("rId1", "officeDocument", mainPart));
    parts[mainPart] = xmlPart("document", "<w:body>" + body + "</w:body>");
    const std::string main = mainPart;
    const size_t slash = main.rfind('/');
    parts[main.substr(0, slash + 1) + "_rels/" + main.substr(slash + 1) + ".rels"] =
        relationships(rels);
    return zipOf(parts);
}

QByteArray paragraph(const QByteArray& pPr, const QByteArray& rPr, const QByteArray& text) {
    return "<w:p><w:pPr>" + pPr + "</w:pPr><w:r><w:rPr>" + rPr + "</w:rPr><w:t>" + text +
           "</w:t></w:r></w:p>";
}

void readOk(const QByteArray& data, Document& doc) {
    const rtf::ReadResult result = rtf::readDocx(data, doc);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
}

QTextCharFormat formatAt(const Document& doc, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&doc.text()));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

QTextBlock blockWithText(const Document& doc, const QString& text) {
    for (QTextBlock b = doc.text().begin(); b.isValid(); b = b.next())
        if (b.text() == text) return b;
    return {};
}

TEST(Docx, CharacterFormats) {
    using Check = std::function<bool(const QTextCharFormat&)>;
    const struct {
        const char* rPr;
        Check check;
    } cases[] = {
        {"<w:b/>", [](auto& f) { return styleBits(f) == kStyleBold; }},
        {"<w:b w:val=\"0\"/><w:i/>", [](auto& f) { return styleBits(f) == kStyleItalic; }},
        {"<w:u w:val=\"single\"/>", [](auto& f) { return styleBits(f) == kStyleUnderline; }},
        {"<w:u w:val=\"none\"/>", [](auto& f) { return styleBits(f) == 0; }},
        {"<w:strike/>", [](auto& f) { return f.fontStrikeOut(); }},
        {"<w:vertAlign w:val=\"superscript\"/>",
         [](auto& f) { return script(f) == Script::Super; }},
        {"<w:vertAlign w:val=\"subscript\"/>", [](auto& f) { return script(f) == Script::Sub; }},
        {"<w:rFonts w:ascii=\"Courier New\"/>",
         [](auto& f) { return fontFace(f) == "Courier New"; }},
        {"<w:sz w:val=\"28\"/>", [](auto& f) { return f.fontPointSize() == 14; }},
        {"<w:color w:val=\"FF0000\"/>",
         [](auto& f) { return f.foreground().color() == QColor(255, 0, 0); }},
        {"<w:color w:val=\"auto\"/>",
         [](auto& f) { return !f.hasProperty(QTextFormat::ForegroundBrush); }},
        {"<w:highlight w:val=\"yellow\"/>",
         [](auto& f) { return f.background().color() == QColor(Qt::yellow); }},
        {"<w:shd w:val=\"clear\" w:fill=\"00FF00\"/>",
         [](auto& f) { return f.background().color() == QColor(0, 255, 0); }},
        {"", [](auto& f) { return fontFace(f) == "Arial" && f.fontPointSize() == 12; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rPr);
        Document doc;
        readOk(docx(paragraph("", c.rPr, "texto")), doc);
        EXPECT_EQ(doc.text().toPlainText(), "texto");
        EXPECT_TRUE(c.check(formatAt(doc, 0)));
    }
}

TEST(Docx, ParagraphFormats) {
    using Check = std::function<bool(const ParagraphAttributes&)>;
    const struct {
        const char* pPr;
        Check check;
    } cases[] = {
        {"", [](auto& a) { return a == ParagraphAttributes{}; }},
        {"<w:jc w:val=\"center\"/>", [](auto& a) { return a.alignment == kParaCentre; }},
        {"<w:jc w:val=\"right\"/>", [](auto& a) { return a.alignment == kParaRight; }},
        {"<w:jc w:val=\"both\"/>", [](auto& a) { return a.alignment == kParaJustify; }},
        {"<w:ind w:left=\"720\" w:right=\"360\" w:hanging=\"240\"/>",
         [](auto& a) {
             return a.leftIndent == 720 && a.rightIndent == 360 && a.firstIndent == -240;
         }},
        {"<w:ind w:start=\"100\" w:firstLine=\"300\"/>",
         [](auto& a) { return a.leftIndent == 100 && a.firstIndent == 300; }},
        {"<w:spacing w:before=\"120\" w:after=\"240\"/>",
         [](auto& a) { return a.spaceBefore == 120 && a.spaceAfter == 240; }},
        {"<w:spacing w:line=\"360\" w:lineRule=\"auto\"/>",
         [](auto& a) { return a.spacingPercent == 50 && a.exactSpacing == 0; }},
        {"<w:spacing w:line=\"480\"/>", [](auto& a) { return a.spacingPercent == 100; }},
        {"<w:spacing w:line=\"300\" w:lineRule=\"exact\"/>",
         [](auto& a) { return a.exactSpacing == 300 && a.spacingPercent == 0; }},
        {"<w:pageBreakBefore/>", [](auto& a) { return a.pageBreakBefore; }},
        {"<w:pBdr><w:top w:val=\"single\"/><w:bottom w:val=\"none\"/><w:left "
         "w:val=\"double\"/></w:pBdr>",
         [](auto& a) { return a.borders == (kParaBorderTop | kParaBorderLeft); }},
        {"<w:tabs><w:tab w:val=\"right\" w:pos=\"9000\"/><w:tab w:val=\"clear\" "
         "w:pos=\"100\"/></w:tabs>",
         [](auto& a) {
             return a.tabs == QList<TabStop>{{9000, TabKind::Right}};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pPr);
        Document doc;
        readOk(docx(paragraph(c.pPr, "", "texto")), doc);
        EXPECT_TRUE(c.check(paragraphAttributes(doc.text().begin().blockFormat())));
    }
}

TEST(Docx, StylesLieUnderDirectFormatting) {
    const QByteArray styles = xmlPart("styles", R"(
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Calibri"/><w:sz w:val="22"/></w:rPr></w:rPrDefault>
 <w:pPrDefault><w:pPr><w:spacing w:after="160"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:pPr><w:jc w:val="both"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Titulo"><w:basedOn w:val="Normal"/><w:pPr><w:jc w:val="center"/></w:pPr><w:rPr><w:b/><w:sz w:val="32"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Bucle"><w:basedOn w:val="Bucle"/></w:style>
<w:style w:type="character" w:styleId="Enfasis"><w:rPr><w:i/></w:rPr></w:style>)");
    const QByteArray body =
        paragraph("", "", "normal") +
        paragraph(R"(<w:pStyle w:val="Titulo"/><w:spacing w:after="0"/>)", "", "titulo") +
        paragraph(R"(<w:pStyle w:val="Titulo"/>)", R"(<w:b w:val="0"/>)", "fino") +
        paragraph(R"(<w:pStyle w:val="Bucle"/><w:rPr><w:b/></w:rPr>)",
                  R"(<w:rStyle w:val="Enfasis"/>)", "marca");
    Document doc;
    readOk(docx(body, {{"word/styles.xml", styles}}, relation("rIdS", "styles", "styles.xml")),
           doc);

    const QTextBlock normal = blockWithText(doc, "normal");
    const QTextCharFormat plain = formatAt(doc, normal.position());
    EXPECT_EQ(fontFace(plain), "Calibri");
    EXPECT_EQ(plain.fontPointSize(), 11);
    EXPECT_EQ(paragraphAttributes(normal.blockFormat()).alignment, kParaJustify);
    EXPECT_EQ(paragraphAttributes(normal.blockFormat()).spaceAfter, 160);

    const QTextBlock title = blockWithText(doc, "titulo");
    EXPECT_EQ(styleBits(formatAt(doc, title.position())), kStyleBold);
    EXPECT_EQ(formatAt(doc, title.position()).fontPointSize(), 16);
    EXPECT_EQ(paragraphAttributes(title.blockFormat()).alignment, kParaCentre);
    EXPECT_EQ(paragraphAttributes(title.blockFormat()).spaceAfter, 0);

    EXPECT_EQ(styleBits(formatAt(doc, blockWithText(doc, "fino").position())), 0u);
    // The paragraph mark's own format does not reach the text; a style based on itself ends.
    const QTextBlock mark = blockWithText(doc, "marca");
    EXPECT_EQ(styleBits(formatAt(doc, mark.position())), kStyleItalic);
    EXPECT_EQ(paragraphAttributes(mark.blockFormat()).spaceAfter, 160);
}

TEST(Docx, PageBreakInsideAParagraphKeepsItsFormat) {
    Document doc;
    readOk(
        docx(
            R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>antes</w:t><w:br w:type="page"/><w:t>después</w:t></w:r></w:p>
<w:p><w:r><w:t>sigue</w:t></w:r></w:p>)"),
        doc);
    const QTextBlock before = doc.text().begin();
    const QTextBlock after = before.next();
    EXPECT_EQ(before.text(), "antes");
    EXPECT_EQ(after.text(), "después");
    EXPECT_EQ(after.next().text(), "sigue");
    EXPECT_FALSE(paragraphAttributes(before.blockFormat()).pageBreakBefore);
    EXPECT_TRUE(paragraphAttributes(after.blockFormat()).pageBreakBefore);
    EXPECT_EQ(paragraphAttributes(before.blockFormat()).alignment, kParaCentre);
    EXPECT_EQ(paragraphAttributes(after.blockFormat()).alignment, kParaCentre);
    EXPECT_FALSE(paragraphAttributes(after.next().blockFormat()).pageBreakBefore);
}

TEST(Docx, TablesWithMergedCells) {
    QByteArray wideRow = "<w:tr>";
    for (int i = 1; i <= 100; ++i)
        wideRow += "<w:tc><w:p><w:r><w:t>c" + QByteArray::number(i) + "</w:t></w:r></w:p></w:tc>";
    wideRow += "</w:tr>";
    const QByteArray body =
        R"(<w:tbl><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="3000"/></w:tblGrid>
 <w:tr><w:tc><w:tcPr><w:gridSpan w:val="2"/></w:tcPr><w:p><w:r><w:t>Ancha</w:t></w:r></w:p></w:tc></w:tr>
 <w:tr><w:tc><w:tcPr><w:vMerge w:val="restart"/><w:vAlign w:val="center"/></w:tcPr><w:p><w:r><w:t>Alta</w:t></w:r></w:p></w:tc>
  <w:tc><w:tbl><w:tr><w:tc><w:p><w:r><w:t>dentro</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:tc></w:tr>
 <w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc><w:tc><w:p><w:bookmarkStart w:id="7" w:name="celda"/><w:r><w:t>B3</w:t></w:r><w:bookmarkEnd w:id="7"/></w:p></w:tc></w:tr>
</w:tbl><w:p><w:r><w:t>entre</w:t></w:r></w:p><w:tbl>)" +
        wideRow + "<w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>" +
        R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr>)";
    Document doc;
    readOk(docx(body), doc);

    // The table opens the section: a paragraph in front of it carries the page set-up.
    const QTextBlock first = doc.text().begin();
    EXPECT_EQ(first.text(), "");
    EXPECT_EQ(pageSetupOf(first.blockFormat()).width, 11906);
    QTextTable* table = qobject_cast<QTextTable*>(QTextCursor(first.next()).currentFrame());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->format().property(kColumnWidthsProperty).toList(), (QVariantList{2000, 3000}));
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(1, 0).rowSpan(), 2);
    EXPECT_EQ(table->cellAt(1, 0).format().toTableCellFormat().verticalAlignment(),
              QTextCharFormat::AlignMiddle);
    const QTextTableCell holder = table->cellAt(1, 1);
    auto* inner = qobject_cast<QTextTable*>(
        doc.text().frameAt(holder.firstCursorPosition().block().next().position()));
    ASSERT_TRUE(inner && inner != table);
    EXPECT_EQ(inner->cellAt(0, 0).firstCursorPosition().block().text(), "dentro");
    EXPECT_EQ(table->cellAt(2, 1).firstCursorPosition().block().text(), "B3");
    EXPECT_EQ(doc.text().findBlock(table->lastPosition() + 1).text(), "entre");
    // A bookmark in a cell still marks its text once the cells are merged.
    ASSERT_EQ(doc.bookmarks().size(), 1u);
    QTextCursor marked(&doc.text());
    marked.setPosition(doc.bookmarks()[0].start);
    marked.setPosition(doc.bookmarks()[0].end, QTextCursor::KeepAnchor);
    EXPECT_EQ(marked.selectedText(), "B3");

    // Cells beyond the control's column count join the last one.
    QTextTable* wide =
        qobject_cast<QTextTable*>(QTextCursor(blockWithText(doc, "entre").next()).currentFrame());
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->rows(), 2);
    EXPECT_EQ(wide->columns(), 63);
    const QTextTableCell last = wide->cellAt(0, 62);
    QTextCursor all = last.firstCursorPosition();
    all.setPosition(last.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    EXPECT_TRUE(all.selectedText().endsWith(QString("c99") + QChar::ParagraphSeparator + "c100"));
}

TEST(Docx, CellBordersFromTheTableStyleAndTheCell) {
    const QByteArray styles = xmlPart("styles", R"(
<w:style w:type="table" w:styleId="Rejilla"><w:tblPr><w:tblBorders>
 <w:top w:val="single" w:sz="8"/><w:left w:val="single" w:sz="8"/><w:bottom w:val="single" w:sz="8"/><w:right w:val="single" w:sz="8"/>
 <w:insideH w:val="single" w:sz="4"/><w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr></w:style>)");
    const QByteArray body = R"(<w:tbl><w:tblPr><w:tblStyle w:val="Rejilla"/></w:tblPr>
<w:tblGrid><w:gridCol w:w="1000"/><w:gridCol w:w="1000"/></w:tblGrid>
<w:tr><w:tc><w:p/></w:tc><w:tc><w:tcPr><w:tcBorders><w:top w:val="nil"/></w:tcBorders></w:tcPr><w:p/></w:tc></w:tr>
<w:tr><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl>)";
    Document doc;
    readOk(docx(body, {{"word/styles.xml", styles}}, relation("rIdS", "styles", "styles.xml")),
           doc);
    QTextTable* table =
        qobject_cast<QTextTable*>(QTextCursor(doc.text().begin().next()).currentFrame());
    ASSERT_TRUE(table);
    const auto borders = [&](int row, int column) {
        return table->cellAt(row, column).format().property(kCellBordersProperty).toList();
    };
    EXPECT_EQ(borders(0, 0), (QVariantList{20, 10, 20, 10}));  // top, bottom, left, right
    EXPECT_EQ(borders(0, 1), (QVariantList{0, 10, 10, 20}));
    EXPECT_EQ(borders(1, 1), (QVariantList{10, 20, 10, 20}));
}

// A border given its style alone is a hairline, 0.75 pt, drawn as a solid line as the RTF
// reader's are.
TEST(Docx, ACellBorderWithoutAWidthIsAHairline) {
    Document doc;
    readOk(docx(R"(<w:tbl><w:tblGrid><w:gridCol w:w="2000"/></w:tblGrid><w:tr><w:tc><w:tcPr>
<w:tcBorders><w:bottom w:val="single"/></w:tcBorders></w:tcPr><w:p/></w:tc></w:tr></w:tbl>)"),
           doc);
    QTextTable* table =
        qobject_cast<QTextTable*>(QTextCursor(doc.text().begin().next()).currentFrame());
    ASSERT_TRUE(table);
    const QTextTableCellFormat cell = table->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_EQ(cell.property(kCellBordersProperty).toList(), (QVariantList{0, 15, 0, 0}));
    EXPECT_EQ(cell.bottomBorder(), 1.0);  // a layout pixel
    EXPECT_EQ(cell.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_TRUE(table->format().borderCollapse()) << "Qt draws a cell's own borders only then";
}

TEST(Docx, PicturesWithTheirSize) {
    const QByteArray drawing =
        R"(<w:p><w:r><w:drawing><wp:inline><wp:extent cx="914400" cy="457200"/><a:graphic><a:graphicData><a:blip r:embed="rIdImg"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>)"
        R"(<w:r><w:drawing><wp:anchor><a:blip r:embed="rIdImg"/></wp:anchor></w:drawing></w:r>)"
        R"(<w:r><w:drawing><wp:inline><a:blip r:embed="rIdNone"/></wp:inline></w:drawing><w:t>fin</w:t></w:r></w:p>)";
    Document doc;
    readOk(docx(drawing, {{"word/media/image1.png", png(4, 2)}},
                relation("rIdImg", "image", "media/image1.png") +
                    relation("rIdNone", "image", "media/missing.png")),
           doc);
    EXPECT_EQ(doc.text().toPlainText(),
              QString(QChar::ObjectReplacementCharacter).repeated(2) + "fin");
    const Picture* sized = doc.picture(pictureIdOf(formatAt(doc, 0)));
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->type, PictureType::Png);
    EXPECT_EQ(sized->data, png(4, 2));
    EXPECT_EQ(sized->width, 1440);  // one inch
    EXPECT_EQ(sized->height, 720);
    EXPECT_EQ(sized->sourceWidth, 4);
    EXPECT_EQ(sized->sourceHeight, 2);
    // Without a size it shows at its own.
    const Picture* natural = doc.picture(pictureIdOf(formatAt(doc, 1)));
    ASSERT_TRUE(natural);
    EXPECT_EQ(natural->width, 60);
    EXPECT_EQ(natural->height, 30);
}

TEST(Docx, HeadersFootersAndPageSetupOfEachSection) {
    const QByteArray body = R"(<w:p><w:pPr><w:sectPr>
  <w:headerReference w:type="default" r:id="rIdH1"/><w:footerReference w:type="default" r:id="rIdF1"/>
  <w:headerReference w:type="first" r:id="rIdH2"/>
  <w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1417" w:right="1701" w:bottom="1417" w:left="1701" w:header="708" w:footer="709"/>
  <w:pgNumType w:start="5"/></w:sectPr></w:pPr><w:r><w:t>uno</w:t></w:r></w:p>
<w:p><w:r><w:t>dos</w:t></w:r></w:p>
<w:sectPr><w:headerReference w:type="default" r:id="rIdH2"/><w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/></w:sectPr>)";
    const auto header = [](const char* text) {
        return xmlPart("hdr", QByteArray("<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r><w:t>") +
                                  text + "</w:t></w:r></w:p>");
    };
    Document doc;
    readOk(
        docx(
            body,
            {{"word/header1.xml", header("Encabezado uno")},
             {"word/header2.xml", header("Encabezado dos")},
             {"word/footer1.xml",
              xmlPart(
                  "ftr",
                  R"(<w:p><w:r><w:t xml:space="preserve">Pie </w:t></w:r><w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>)")}},
            relation("rIdH1", "header", "header1.xml") +
                relation("rIdH2", "header", "header2.xml") +
                relation("rIdF1", "footer", "footer1.xml")),
        doc);
    QStringList texts;
    QList<unsigned> placements, variants;
    for (QTextBlock b = doc.text().begin(); b.isValid(); b = b.next()) {
        texts << b.text();
        placements << paragraphAttributes(b.blockFormat()).placement;
        variants << paragraphAttributes(b.blockFormat()).variant;
    }
    // The first-page header is kept even where the section does not show it; the second section
    // names no first-page header and keeps the first section's.
    const QString pageField = QString(kObjectChar);
    EXPECT_EQ(texts, (QStringList{"Encabezado uno", "Pie " + pageField, "Encabezado dos", "uno",
                                  "Encabezado dos", "Pie " + pageField, "Encabezado dos", "dos"}));
    EXPECT_EQ(placements, (QList<unsigned>{kParaHeader, kParaFooter, kParaHeader, 0, kParaHeader,
                                           kParaFooter, kParaHeader, 0}));
    EXPECT_EQ(variants, (QList<unsigned>{kHeaderDefault, kHeaderDefault, kHeaderFirst, 0,
                                         kHeaderDefault, kHeaderDefault, kHeaderFirst, 0}));
    EXPECT_EQ(paragraphAttributes(doc.text().begin().blockFormat()).alignment, kParaRight);
    const auto page = fieldAt(doc.text(), doc.text().begin().next().position() + 4);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->kind, FieldKind::PageNumber);

    const std::vector<Section> sections = doc.sections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].firstBlock, 0);
    PageSetup first;
    first.width = 11906;
    first.height = 16838;
    first.marginTop = first.marginBottom = 1417;
    first.marginLeft = first.marginRight = 1701;
    first.headerDistance = 708;
    first.footerDistance = 709;
    first.firstPageNumber = 5;
    EXPECT_EQ(sections[0].setup, first);
    EXPECT_EQ(sections[1].firstBlock, 4);
    PageSetup second;
    second.width = 16838;
    second.height = 11906;
    second.landscape = true;
    EXPECT_EQ(sections[1].setup, second);
}

TEST(Docx, FirstPageAndEvenHeaders) {
    const QByteArray body = R"(<w:p><w:r><w:t>cuerpo</w:t></w:r></w:p>
<w:sectPr><w:headerReference w:type="default" r:id="rIdH1"/><w:headerReference w:type="even" r:id="rIdH2"/>
<w:headerReference w:type="first" r:id="rIdH3"/><w:footerReference w:type="first" r:id="rIdF1"/><w:titlePg/></w:sectPr>)";
    const auto part = [](const char* root, const char* text) {
        return xmlPart(root, QByteArray("<w:p><w:r><w:t>") + text + "</w:t></w:r></w:p>");
    };
    Document doc;
    readOk(docx(body,
                {{"word/header1.xml", part("hdr", "impar")},
                 {"word/header2.xml", part("hdr", "par")},
                 {"word/header3.xml", part("hdr", "primera")},
                 {"word/footer1.xml", part("ftr", "pie primera")},
                 {"word/settings.xml", xmlPart("settings", "<w:evenAndOddHeaders/>")}},
                relation("rIdH1", "header", "header1.xml") +
                    relation("rIdH2", "header", "header2.xml") +
                    relation("rIdH3", "header", "header3.xml") +
                    relation("rIdF1", "footer", "footer1.xml")),
           doc);
    QStringList found;
    for (QTextBlock b = doc.text().begin(); b.isValid(); b = b.next()) {
        const ParagraphAttributes a = paragraphAttributes(b.blockFormat());
        found << QStringLiteral("%1 %2 %3").arg(b.text()).arg(a.placement).arg(a.variant);
    }
    EXPECT_EQ(found, (QStringList{"impar 4096 0", "par 4096 1", "primera 4096 2",
                                  "pie primera 8192 2", "cuerpo 0 0"}));
    const PageSetup setup = doc.sections().at(0).setup;
    EXPECT_TRUE(setup.titlePage);
    EXPECT_TRUE(setup.facingPages);
}

// A letterhead's table in a header or footer part reaches that header or footer, in its place
// among the part's paragraphs, with its cells' text and widths; written as RTF, it stays there.
TEST(Docx, TablesInHeaderAndFooterParts) {
    const auto table = [](const char* widths, const QByteArray& rows) {
        QByteArray grid;
        for (const QByteArray& w : QByteArray(widths).split(','))
            grid += "<w:gridCol w:w=\"" + w + "\"/>";
        return "<w:tbl><w:tblGrid>" + grid + "</w:tblGrid>" + rows + "</w:tbl>";
    };
    const auto row = [](std::initializer_list<const char*> cells) {
        QByteArray r = "<w:tr>";
        for (const char* c : cells)
            r += QByteArray("<w:tc><w:p><w:r><w:t>") + c + "</w:t></w:r></w:p></w:tc>";
        return r + "</w:tr>";
    };
    const auto para = [](const char* text) {
        return QByteArray("<w:p><w:r><w:t>") + text + "</w:t></w:r></w:p>";
    };
    struct Case {
        const char* name;
        const char* reference;  // the section's reference to the part
        const char* root;
        QByteArray part;
        QStringList placed;  // rtftest::placedOutline
    };
    const Case cases[] = {
        {"header: table and a line",
         R"(<w:headerReference w:type="default" r:id="rIdM"/>)",
         "hdr",
         table("3000,3000", row({"Logo", "Oficina"})) + para("Linea"),
         {"0 h0 [Logo|Oficina] 3000,3000", "0 h0 Linea", "0 body Cuerpo"}},
        {"header: line, table of two rows",
         R"(<w:headerReference w:type="default" r:id="rIdM"/>)",
         "hdr",
         para("Arriba") + table("1500,4500", row({"A1", "B1"}) + row({"A2", "B2"})) + para(""),
         {"0 h0 Arriba", "0 h0 [A1|B1/A2|B2] 1500,4500", "0 body Cuerpo"}},
        {"footer that is only a table",
         R"(<w:footerReference w:type="default" r:id="rIdM"/>)",
         "ftr",
         table("4000", row({"Pie"})),
         {"0 f0 [Pie] 4000", "0 body Cuerpo"}},
        {"first-page header",
         R"(<w:headerReference w:type="first" r:id="rIdM"/><w:titlePg/>)",
         "hdr",
         table("2500", row({"Primera"})),
         {"0 h2 [Primera] 2500", "0 body Cuerpo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray body = "<w:p><w:r><w:t>Cuerpo</w:t></w:r></w:p><w:sectPr>" +
                                QByteArray(c.reference) + "</w:sectPr>";
        Document doc;
        readOk(docx(body, {{"word/margin.xml", xmlPart(c.root, c.part)}},
                    relation("rIdM", c.root[0] == 'h' ? "header" : "footer", "margin.xml")),
               doc);
        EXPECT_EQ(rtftest::placedOutline(doc), c.placed);
        Document reread;
        ASSERT_TRUE(rtf::read(rtf::write(doc), reread).ok);
        EXPECT_EQ(rtftest::placedOutline(reread), c.placed);
    }
}

TEST(Docx, HyperlinksFieldsBookmarksAndRevisions) {
    const QByteArray body = R"(<w:p>
<w:hyperlink r:id="rIdLink"><w:r><w:t>fuera</w:t></w:r></w:hyperlink><w:hyperlink w:anchor="marca"><w:r><w:t>dentro</w:t></w:r></w:hyperlink>
<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> HYPERLINK "http://campo.es/" </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>campo</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>
<w:r><w:t>|</w:t></w:r><w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple>
<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText> NUMPAGES </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>9</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>
<w:fldSimple w:instr="DATAFIELD QNV:0000001A"><w:r><w:t>&lt;Cliente&gt;</w:t></w:r></w:fldSimple>
<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText> IF </w:instrText></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>si</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>
<w:fldSimple w:instr=" DATE \@ &quot;d/M/yyyy&quot; "><w:r><w:t>1/2/2024</w:t></w:r></w:fldSimple>
<w:bookmarkStart w:id="0" w:name="marca"/><w:ins w:author="Ana" w:date="2024-03-05T14:30:00Z"><w:r><w:t>nuevo</w:t></w:r></w:ins><w:bookmarkEnd w:id="0"/>
<w:del w:author="Luis" w:date="2024-03-05T14:30:00Z"><w:r><w:delText>viejo</w:delText></w:r></w:del>
</w:p>)";
    Document doc;
    readOk(docx(body, {}, relation("rIdLink", "hyperlink", "http://www.ejemplo.es/a%20b", true)),
           doc);
    const QString obj(kObjectChar);
    const QString text = doc.text().toPlainText();
    EXPECT_EQ(text, "fueradentrocampo|" + obj + obj + obj + "si1/2/2024nuevoviejo");
    EXPECT_EQ(formatAt(doc, 0).anchorHref(), "http://www.ejemplo.es/a%20b");
    EXPECT_EQ(formatAt(doc, 5).anchorHref(), "#marca");
    EXPECT_EQ(formatAt(doc, int(text.indexOf("campo"))).anchorHref(), "http://campo.es/");
    EXPECT_FALSE(formatAt(doc, int(text.indexOf("|"))).isAnchor());

    const int bar = int(text.indexOf('|'));
    EXPECT_EQ(*fieldAt(doc.text(), bar + 1), (Field{FieldKind::PageNumber, "", "1"}));
    EXPECT_EQ(*fieldAt(doc.text(), bar + 2), (Field{FieldKind::PageCount, "", "9"}));
    EXPECT_EQ(*fieldAt(doc.text(), bar + 3), (Field{FieldKind::Data, "QNV:0000001A", "<Cliente>"}));
    // A field that the model does not hold (with one nested in it) leaves its result as text.
    EXPECT_FALSE(fieldAt(doc.text(), int(text.indexOf("si"))));

    const int inserted = int(text.indexOf("nuevo"));
    ASSERT_EQ(doc.bookmarks().size(), 1u);
    EXPECT_EQ(doc.bookmarks()[0].name, "marca");
    EXPECT_EQ(doc.bookmarks()[0].start, inserted);
    EXPECT_EQ(doc.bookmarks()[0].end, inserted + 5);
    const Revision ins = revisionOf(formatAt(doc, inserted));
    EXPECT_EQ(ins.kind, RevisionKind::Insertion);
    EXPECT_EQ(ins.author, "Ana");
    EXPECT_EQ(ins.time, QDateTime(QDate(2024, 3, 5), QTime(14, 30), Qt::UTC).toLocalTime());
    const Revision del = revisionOf(formatAt(doc, int(text.indexOf("viejo"))));
    EXPECT_EQ(del.kind, RevisionKind::Deletion);
    EXPECT_EQ(del.author, "Luis");
    EXPECT_EQ(revisionOf(formatAt(doc, bar)).kind, RevisionKind::None);
}

// A button field without a result shows its own text and stays a field; a section that begins on
// the same page keeps that.
TEST(Docx, FieldsWithoutAResultAndContinuousSections) {
    const QByteArray body = R"(<w:p><w:pPr><w:sectPr/></w:pPr>
<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText> MACROBUTTON None Nombre </w:instrText></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>
<w:fldSimple w:instr=" AUTHOR "/></w:p>
<w:p><w:r><w:t>dos</w:t></w:r></w:p>
<w:sectPr><w:type w:val="continuous"/></w:sectPr>)";
    Document doc;
    readOk(docx(body), doc);
    EXPECT_EQ(*fieldAt(doc.text(), 0),
              (Field{FieldKind::Other, "MACROBUTTON None Nombre", "Nombre"}));
    EXPECT_EQ(*fieldAt(doc.text(), 1), (Field{FieldKind::Other, "AUTHOR", ""}));
    const std::vector<Section> sections = doc.sections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[1].setup.breakKind, SectionBreak::None);
    EXPECT_EQ(sections[0].setup.breakKind, SectionBreak::Page);
}

// A table in a cell stays a table in that cell.
TEST(Docx, NestedTables) {
    const QByteArray cell = "<w:tc><w:p><w:r><w:t>%1</w:t></w:r></w:p></w:tc>";
    const auto row = [&](const char* a, const char* b) {
        return "<w:tr>" + QByteArray(cell).replace("%1", a) + QByteArray(cell).replace("%1", b) +
               "</w:tr>";
    };
    const QByteArray inner =
        "<w:tbl><w:tblGrid><w:gridCol w:w=\"1500\"/><w:gridCol w:w=\"1500\"/>"
        "</w:tblGrid>" +
        row("D1", "D2") + row("D3", "D4") + "</w:tbl>";
    const QByteArray body =
        "<w:tbl><w:tblGrid><w:gridCol w:w=\"4000\"/><w:gridCol w:w=\"4000\"/>"
        "</w:tblGrid><w:tr><w:tc><w:p><w:r><w:t>Fuera A</w:t></w:r></w:p>" +
        inner + "<w:p/></w:tc>" + QByteArray(cell).replace("%1", "Fuera B") + "</w:tr></w:tbl>" +
        paragraph("", "", "Fin");
    Document doc;
    readOk(docx(body), doc);
    EXPECT_EQ(rtftest::outline(doc).toStdString(), "[Fuera A [D1|D2/D3|D4]|Fuera B] Fin");
}

TEST(Docx, ListsFromTheNumberingPart) {
    const QByteArray numbering = xmlPart("numbering", R"(
<w:abstractNum w:abstractNumId="3"><w:lvl w:ilvl="0"><w:numFmt w:val="bullet"/></w:lvl></w:abstractNum>
<w:abstractNum w:abstractNumId="4"><w:lvl w:ilvl="0"><w:numFmt w:val="decimal"/></w:lvl></w:abstractNum>
<w:num w:numId="1"><w:abstractNumId w:val="3"/></w:num><w:num w:numId="2"><w:abstractNumId w:val="4"/></w:num>)");
    const auto item = [](const char* id, const char* text) {
        return paragraph(
            QByteArray("<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"") + id + "\"/></w:numPr>",
            "", text);
    };
    Document doc;
    readOk(
        docx(item("1", "a") + item("1", "b") + item("2", "uno") + item("0", "nada"),
             {{"word/numbering.xml", numbering}}, relation("rIdN", "numbering", "numbering.xml")),
        doc);
    const QList<ListKind> expected{ListKind::Bullet, ListKind::Bullet, ListKind::Numbered,
                                   ListKind::None};
    QList<ListKind> kinds;
    for (QTextBlock b = doc.text().begin(); b.isValid(); b = b.next())
        kinds << paragraphAttributes(b.blockFormat()).list;
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(doc.text().begin().textList(), doc.text().begin().next().textList());
}

TEST(Docx, MainPartWhereThePackageSaysAndTheResultReadsBackAsRtf) {
    Document doc;
    readOk(docx(paragraph("<w:jc w:val=\"center\"/>", "<w:b/>", "Hola"), {}, {},
                "contenido/principal.xml"),
           doc);
    EXPECT_EQ(doc.text().toPlainText(), "Hola");
    const QByteArray written = rtf::write(doc);
    Document again;
    ASSERT_TRUE(rtf::read(written, again).ok);
    EXPECT_EQ(rtf::write(again), written);
}

// The declared uncompressed size of every entry, in its local header and in the central
// directory, set to `size`: what a zip bomb declares.
QByteArray withDeclaredSize(QByteArray zip, quint32 size) {
    auto patch = [&](const char* signature, int offset) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4))
            for (int i = 0; i < 4; ++i) zip[at + offset + i] = char((size >> (8 * i)) & 0xFF);
    };
    patch("PK\x03\x04", 22);
    patch("PK\x01\x02", 24);
    return zip;
}

TEST(Docx, DamagedPackagesAreRefusedWithoutACrash) {
    Parts crowded;
    for (int i = 0; i <= 10000; ++i) crowded["word/media/p" + std::to_string(i)] = "x";
    QByteArray deep;
    for (int i = 0; i < 20000; ++i) deep += "<w:sdt><w:sdtContent>";
    deep += "<w:p><w:r><w:t>hondo</w:t></w:r></w:p>";
    for (int i = 0; i < 20000; ++i) deep += "</w:sdtContent></w:sdt>";
    const struct {
        const char* name;
        QByteArray data;
        bool ok;
    } cases[] = {
        {"empty", "", false},
        {"not a zip", "PK\x03\x04 garbage", false},
        {"no document", zipOf({{"word/other.xml", "<a/>"}}), false},
        {"broken xml", docx("<w:p><w:r><w:t>hola</w:t></w:r></w:p><w:p><w:r><w:t>adiós"), false},
        {"undeclared prefix", docx("<x:p/>"), false},
        {"too many entries", zipOf(crowded), false},
        {"declares gigabytes", withDeclaredSize(docx(paragraph("", "", "hola")), 0xFFFFFFF0u),
         false},
        {"nested deeper than the limit", docx(deep), true},
        {"relations to nowhere",
         docx(
             R"(<w:p><w:r><w:drawing><a:blip r:embed="x"/></w:drawing></w:r></w:p><w:sectPr><w:headerReference w:type="default" r:id="zz"/></w:sectPr>)",
             {}, relation("zz", "header", "../../fuera.xml")),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        const rtf::ReadResult result = rtf::readDocx(c.data, doc);
        EXPECT_EQ(result.ok, c.ok) << result.error.toStdString();
        EXPECT_EQ(result.error.isEmpty(), c.ok);
    }
    // What came before the damage is kept.
    Document doc;
    rtf::readDocx(cases[3].data, doc);
    EXPECT_TRUE(doc.text().toPlainText().startsWith("hola"));
}

}  // namespace
