#include <gtest/gtest.h>
#include <zip.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <map>

#include "rtf/docx.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

using namespace terdoc;

namespace {

QByteArray zipOf(const std::map<std::string, QByteArray>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_source_keep(buffer);
    for (const auto& [name, bytes] : parts) {
        void* copy = malloc(size_t(bytes.size()));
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

QByteArray png() {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "PNG");
    return bytes;
}

const char* kNs =
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
    R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" )"
    R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")";

QByteArray part(const char* root, const QByteArray& body) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:") + root +
           " " + kNs + ">" + body + "</w:" + root + ">";
}

QByteArray wordDocument() {
    const QByteArray body = R"(<w:body>
<w:p><w:pPr><w:jc w:val="center"/><w:spacing w:before="120" w:after="240" w:line="360" w:lineRule="auto"/><w:ind w:left="720" w:hanging="360"/></w:pPr>
 <w:r><w:t xml:space="preserve">Hola </w:t></w:r><w:r><w:rPr><w:b/><w:i/><w:sz w:val="28"/><w:color w:val="FF0000"/><w:rFonts w:ascii="Courier New"/></w:rPr><w:t>mundo</w:t></w:r>
 <w:bookmarkStart w:id="0" w:name="marca"/><w:r><w:rPr><w:u w:val="single"/><w:vertAlign w:val="superscript"/><w:highlight w:val="yellow"/></w:rPr><w:t>x</w:t></w:r><w:bookmarkEnd w:id="0"/>
</w:p>
<w:p><w:hyperlink r:id="rIdLink"><w:r><w:t>enlace</w:t></w:r></w:hyperlink><w:r><w:tab/><w:t>pág. </w:t></w:r><w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple>
 <w:r><w:t xml:space="preserve"> de </w:t></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> NUMPAGES </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>9</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>
 <w:ins w:author="Ana" w:date="2024-03-05T14:30:00Z"><w:r><w:t>nuevo</w:t></w:r></w:ins><w:del w:author="Ana" w:date="2024-03-05T14:30:00Z"><w:r><w:delText>viejo</w:delText></w:r></w:del>
 <w:fldSimple w:instr="DATAFIELD QNV:0000001A"><w:r><w:t>&lt;Cliente&gt;</w:t></w:r></w:fldSimple>
</w:p>
<w:tbl><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="3000"/></w:tblGrid>
 <w:tr><w:tc><w:tcPr><w:gridSpan w:val="2"/></w:tcPr><w:p><w:r><w:t>Ancha</w:t></w:r></w:p></w:tc></w:tr>
 <w:tr><w:tc><w:tcPr><w:vMerge w:val="restart"/><w:vAlign w:val="center"/></w:tcPr><w:p><w:r><w:t>Alta</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>B2</w:t></w:r></w:p></w:tc></w:tr>
 <w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc><w:tc><w:p><w:r><w:t>B3</w:t></w:r></w:p></w:tc></w:tr>
</w:tbl>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="1"/></w:numPr><w:sectPr><w:headerReference w:type="default" r:id="rIdHeader"/><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1417" w:right="1701" w:bottom="1417" w:left="1701" w:header="708" w:footer="708"/></w:sectPr></w:pPr><w:r><w:t>viñeta</w:t></w:r></w:p>
<w:p><w:r><w:drawing><wp:inline><wp:extent cx="914400" cy="457200"/><a:graphic><a:graphicData><a:blip r:embed="rIdImage"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>
<w:sectPr><w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/></w:sectPr>
</w:body>)";
    return part("document", body);
}

QByteArray docx() {
    return zipOf({
        {"_rels/.rels",
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)"},
        {"word/_rels/document.xml.rels",
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rIdLink" Type="hyperlink" Target="http://www.ejemplo.es/" TargetMode="External"/><Relationship Id="rIdHeader" Type="header" Target="header1.xml"/><Relationship Id="rIdImage" Type="image" Target="media/image1.png"/></Relationships>)"},
        {"word/document.xml", wordDocument()},
        {"word/header1.xml",
         part(
             "hdr",
             R"(<w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:t>Encabezado</w:t></w:r></w:p>)")},
        {"word/numbering.xml",
         part(
             "numbering",
             R"(<w:abstractNum w:abstractNumId="3"><w:lvl w:ilvl="0"><w:numFmt w:val="bullet"/></w:lvl></w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="3"/></w:num>)")},
        {"word/media/image1.png", png()},
    });
}

QTextCharFormat formatAt(Document& doc, int position) {
    QTextCursor cursor(&doc.text());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST(Docx, ReadsTextFormatsTablesPicturesHeadersLinksAndFields) {
    Document doc;
    const rtf::ReadResult result = rtf::readDocx(docx(), doc);
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    QTextBlock block = doc.text().begin();
    EXPECT_EQ(block.text(), "Encabezado");
    EXPECT_EQ(paragraphAttributes(block.blockFormat()).placement, kParaHeader);
    EXPECT_EQ(paragraphAttributes(block.blockFormat()).alignment, kParaRight);
    EXPECT_EQ(pageSetupOf(block.blockFormat()).width, 11906);
    EXPECT_EQ(pageSetupOf(block.blockFormat()).marginLeft, 1701);

    block = block.next();
    EXPECT_EQ(block.text(), "Hola mundox");
    const ParagraphAttributes a = paragraphAttributes(block.blockFormat());
    EXPECT_EQ(a.alignment, kParaCentre);
    EXPECT_EQ(a.spaceBefore, 120);
    EXPECT_EQ(a.spacingPercent, 50);
    EXPECT_EQ(a.leftIndent, 720);
    EXPECT_EQ(a.firstIndent, -360);
    const QTextCharFormat bold = formatAt(doc, block.position() + 6);
    EXPECT_EQ(styleBits(bold), kStyleBold | kStyleItalic);
    EXPECT_EQ(bold.fontPointSize(), 14);
    EXPECT_EQ(fontFace(bold), "Courier New");
    EXPECT_EQ(bold.foreground().color(), QColor(255, 0, 0));
    const QTextCharFormat x = formatAt(doc, block.position() + 10);
    EXPECT_EQ(script(x), Script::Super);
    EXPECT_TRUE(x.fontUnderline());
    EXPECT_EQ(x.background().color(), QColor(Qt::yellow));
    ASSERT_EQ(doc.bookmarks().size(), 1u);
    EXPECT_EQ(doc.bookmarks()[0].start, block.position() + 10);
    EXPECT_EQ(doc.bookmarks()[0].end, block.position() + 11);

    block = block.next();
    const QString text = block.text();
    EXPECT_EQ(formatAt(doc, block.position()).anchorHref(), "http://www.ejemplo.es/");
    const auto page = fieldAt(doc.text(), block.position() + int(text.indexOf("pág. ")) + 5);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->kind, FieldKind::PageNumber);
    const auto count = fieldAt(doc.text(), block.position() + int(text.indexOf(" de ")) + 4);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->kind, FieldKind::PageCount);
    EXPECT_EQ(count->text, "9");
    const Revision ins = revisionOf(formatAt(doc, block.position() + int(text.indexOf("nuevo"))));
    EXPECT_EQ(ins.kind, RevisionKind::Insertion);
    EXPECT_EQ(ins.author, "Ana");
    EXPECT_EQ(revisionOf(formatAt(doc, block.position() + int(text.indexOf("viejo")))).kind,
              RevisionKind::Deletion);
    const auto data = fieldAt(doc.text(), block.position() + int(text.size()) - 1);
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, (Field{FieldKind::Data, "QNV:0000001A", "<Cliente>"}));

    QTextTable* table = qobject_cast<QTextTable*>(QTextCursor(block.next()).currentFrame());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(1, 0).rowSpan(), 2);
    EXPECT_EQ(table->cellAt(1, 0).format().toTableCellFormat().verticalAlignment(),
              QTextCharFormat::AlignMiddle);
    EXPECT_EQ(table->cellAt(2, 1).firstCursorPosition().block().text(), "B3");

    block = doc.text().findBlock(table->lastPosition() + 1);
    EXPECT_EQ(block.text(), "viñeta");
    EXPECT_EQ(paragraphAttributes(block.blockFormat()).list, ListKind::Bullet);
    block = block.next();
    EXPECT_TRUE(startsSection(block));
    EXPECT_TRUE(pageSetupOf(block.blockFormat()).landscape);
    const Picture* picture = doc.picture(pictureIdOf(formatAt(doc, block.position())));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1440);
    EXPECT_EQ(picture->height, 720);
    EXPECT_EQ(picture->sourceWidth, 4);

    // What was read from DOCX is written as RTF and read back the same.
    const QByteArray rtf = rtf::write(doc);
    Document again;
    ASSERT_TRUE(rtf::read(rtf, again).ok);
    EXPECT_EQ(rtf::write(again), rtf);
}

TEST(Docx, DamagedPackagesAreRefused) {
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"not a zip", "PK\x03\x04 garbage"},
        {"empty", ""},
        {"no document", zipOf({{"word/other.xml", "<a/>"}})},
        {"broken xml",
         zipOf({{"word/document.xml", part("document", "<w:body><w:p><w:r><w:t>hola")}})},
    };
    for (const auto& c : cases) {
        Document doc;
        EXPECT_FALSE(rtf::readDocx(c.data, doc).ok) << c.name;
    }
}

}  // namespace
