// RTF as other word processors write it, by hand in their forms.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <set>
#include <tuple>

#include "describe.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

using namespace terdoc;

namespace {

Document& load(Document& doc, const char* rtf) {
    const rtf::ReadResult result = rtf::read(QByteArray(rtf), doc);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    return doc;
}

QTextCharFormat formatAt(const Document& doc, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&doc.text()));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST(RtfForeign, WordPadParagraphsAndFormats) {
    Document doc;
    load(
        doc,
        R"({\rtf1\ansi\ansicpg1252\deff0\nouicompat\deflang3082{\fonttbl{\f0\fnil\fcharset0 Calibri;}{\f1\fswiss\fprq2\fcharset0 Courier New;}}
{\colortbl ;\red255\green0\blue0;}
{\*\generator Riched20 10.0.19041}\viewkind4\uc1 
\pard\sa200\sl276\slmult1\qc\f0\fs22\lang10 Hola \b mundo\b0 , \i cursiva\i0  y \ul subrayado\ulnone .\par
\pard\li720\ri360\fi-360\cf1\f1\fs28 Rojo en Courier\cf0\f0\fs22\par
\pard\sl-300\slmult0\qj Espa\'f1a \u8364?\par
}
)");
    EXPECT_EQ(doc.text().toPlainText(),
              "Hola mundo, cursiva y subrayado.\nRojo en Courier\nEspaña €\n");
    const QTextBlock first = doc.text().begin();
    const ParagraphAttributes a = paragraphAttributes(first.blockFormat());
    EXPECT_EQ(a.alignment, kParaCentre);
    EXPECT_EQ(a.spaceAfter, 200);
    EXPECT_EQ(a.spacingPercent, 15);  // 276/240
    EXPECT_EQ(styleBits(formatAt(doc, 5)), kStyleBold);
    EXPECT_EQ(styleBits(formatAt(doc, 12)), kStyleItalic);
    EXPECT_EQ(styleBits(formatAt(doc, 22)), kStyleUnderline);
    EXPECT_EQ(fontFace(formatAt(doc, 0)), "Calibri");
    EXPECT_EQ(formatAt(doc, 0).fontPointSize(), 11);
    const QTextBlock second = first.next();
    const ParagraphAttributes b = paragraphAttributes(second.blockFormat());
    EXPECT_EQ(b.leftIndent, 720);
    EXPECT_EQ(b.rightIndent, 360);
    EXPECT_EQ(b.firstIndent, -360);
    const QTextCharFormat red = formatAt(doc, second.position());
    EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(fontFace(red), "Courier New");
    EXPECT_EQ(red.fontPointSize(), 14);
    const ParagraphAttributes c = paragraphAttributes(second.next().blockFormat());
    EXPECT_EQ(c.alignment, kParaJustify);
    EXPECT_EQ(c.exactSpacing, 300);
}

TEST(RtfForeign, WordDocumentWithHeaderFieldsLinksNotesAndRevisions) {
    Document doc;
    load(
        doc,
        R"({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff0\deff0\stshfdbch0{\fonttbl{\f0\froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman{\*\falt Times};}
{\f37\fswiss\fcharset0\fprq2{\*\panose 020b0604020202020204}Arial;}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue255;}
{\stylesheet{\ql \li0\ri0\widctlpar\f0\fs24 \snext0 Normal;}{\*\cs15 \additive \ul\cf2 Hyperlink;}}
{\*\revtbl {Unknown;}{Mar\'eda L\'f3pez;}}
{\info{\title Informe}{\author Mar\'eda}{\operator x}{\creatim\yr2024\mo1\dy2}{\company ACME}{\doccomm Notas}}
\paperw11906\paperh16838\margl1701\margr1701\margt1417\margb1417
\sectd \linex0\headery708\footery708\colsx708\sectdefaultcl {\header \pard\plain \s15\qc \f37\fs20 Encabezado {\field{\*\fldinst {\f37  PAGE }}{\fldrslt {\f37 1}}}\par}{\footer \pard\plain \f37\fs16 Pie\par}
\pard\plain \ql \f0\fs24 {\*\bkmkstart inicio}Ver {\field{\*\fldinst {\f0 HYPERLINK "http://www.ejemplo.es/" }}{\fldrslt {\cs15\ul\cf2 el sitio}}} y {\field{\*\fldinst HYPERLINK \\l "inicio"}{\fldrslt ir}}{\*\bkmkend inicio}.\par
\pard Texto{\cs16\super \chftn {\footnote \pard\plain \s17 \fs20 {\cs16\super \chftn } Nota al pie.}} {\revised\revauth1\revdttm1203973022 nuevo}{\deleted\revauthdel1\revdttmdel1203973022 viejo}\par
\pard\plain \s0 Total: {\field{\*\fldinst NUMPAGES}{\fldrslt 2}} p\'e1ginas\par
}
)");
    EXPECT_EQ(doc.info(kInfoTitle), "Informe");
    EXPECT_EQ(doc.info(kInfoAuthor), "María");
    EXPECT_EQ(doc.info(kInfoCompany), "ACME");
    EXPECT_EQ(doc.info(kInfoDocComment), "Notas");
    const auto sections = doc.sections();
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].setup.width, 11906);
    EXPECT_EQ(sections[0].setup.marginLeft, 1701);
    EXPECT_EQ(sections[0].setup.headerDistance, 708);

    QTextBlock block = doc.text().begin();
    EXPECT_EQ(paragraphAttributes(block.blockFormat()).placement, kParaHeader);
    EXPECT_EQ(paragraphAttributes(block.blockFormat()).alignment, kParaCentre);
    EXPECT_TRUE(block.text().startsWith("Encabezado "));
    const auto page = fieldAt(doc.text(), block.position() + 11);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->kind, FieldKind::PageNumber);
    block = block.next();
    EXPECT_EQ(paragraphAttributes(block.blockFormat()).placement, kParaFooter);
    EXPECT_EQ(block.text(), "Pie");

    block = block.next();
    EXPECT_EQ(block.text(), "Ver el sitio y ir.");
    const QTextCharFormat link = formatAt(doc, block.position() + 4);
    EXPECT_EQ(link.anchorHref(), "http://www.ejemplo.es/");
    EXPECT_TRUE(link.fontUnderline());
    EXPECT_EQ(formatAt(doc, block.position() + 15).anchorHref(), "#inicio");
    ASSERT_EQ(doc.bookmarks().size(), 1u);
    EXPECT_EQ(doc.bookmarks()[0].name, "inicio");
    EXPECT_EQ(doc.bookmarks()[0].start, block.position());
    EXPECT_EQ(doc.bookmarks()[0].end, block.position() + 17);

    block = block.next();
    EXPECT_TRUE(block.text().startsWith("Texto1"));
    const auto note = footnoteOf(formatAt(doc, block.position() + 6));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, " Nota al pie.");
    const int inserted = block.text().indexOf("nuevo");
    const Revision ins = revisionOf(formatAt(doc, block.position() + inserted));
    EXPECT_EQ(ins.kind, RevisionKind::Insertion);
    EXPECT_EQ(ins.author, "María López");
    EXPECT_EQ(ins.time, QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    EXPECT_EQ(revisionOf(formatAt(doc, block.position() + block.text().indexOf("viejo"))).kind,
              RevisionKind::Deletion);

    block = block.next();
    const auto count = fieldAt(doc.text(), block.position() + 7);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->kind, FieldKind::PageCount);
    EXPECT_EQ(count->text, "2");
}

// Word's first-page and left and right headers: read with the pages each is for, written back
// with the same groups.
TEST(RtfForeign, WordFirstPageAndFacingHeadersSurviveARoundTrip) {
    Document doc;
    load(doc, R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\facingp
\sectd\titlepg{\headerl \pard Par\par}{\headerr \pard Impar\par}{\headerf \pard Primera\par}
{\footerl \pard Pie par\par}{\footerr \pard Pie impar\par}{\footerf \pard Pie primera\par}
\pard Cuerpo\par
})");
    struct Expected {
        const char* text;
        unsigned placement;
        unsigned variant;
    };
    const Expected expected[] = {
        {"Impar", kParaHeader, kHeaderDefault}, {"Par", kParaHeader, kHeaderEven},
        {"Primera", kParaHeader, kHeaderFirst}, {"Pie impar", kParaFooter, kHeaderDefault},
        {"Pie par", kParaFooter, kHeaderEven},  {"Pie primera", kParaFooter, kHeaderFirst},
        {"Cuerpo", 0, kHeaderDefault},
    };
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const PageSetup setup = doc.sections().at(0).setup;
        EXPECT_TRUE(setup.titlePage);
        EXPECT_TRUE(setup.facingPages);
        std::multiset<std::tuple<QString, unsigned, unsigned>> found, wanted;
        for (QTextBlock b = doc.text().begin(); b.isValid(); b = b.next()) {
            const ParagraphAttributes a = paragraphAttributes(b.blockFormat());
            if (!b.text().isEmpty()) found.insert({b.text(), a.placement, a.variant});
        }
        for (const Expected& e : expected) wanted.insert({e.text, e.placement, e.variant});
        EXPECT_EQ(found, wanted);
        const QByteArray written = rtf::write(doc);
        for (const char* word : {"\\facingp", "\\titlepg", "{\\headerr", "{\\headerl", "{\\headerf",
                                 "{\\footerr", "{\\footerl", "{\\footerf"})
            EXPECT_TRUE(written.contains(word)) << word;
        doc.clear();
        load(doc, written.constData());
    }
}

TEST(RtfForeign, LibreOfficeTableListsAndPicture) {
    Document doc;
    load(doc, R"({\rtf1\ansi\deff3\adeflang1025
{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f3\fswiss\fprq2\fcharset0 Liberation Sans;}{\f4\fnil\fcharset2 Symbol;}}
{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23\leveljc0\levelstartat1{\leveltext \'01\u8226 ?;}{\levelnumbers;}\f4\fi-360\li720}\listid1}
{\list\listtemplateid2{\listlevel\levelnfc0\leveljc0\levelstartat1{\leveltext \'02\'00.;}{\levelnumbers\'01;}\fi-360\li720}\listid2}}
{\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}{\listoverride\listid2\listoverridecount0\ls2}}
\pard\plain Antes\par
\trowd\trql\trleft0\ltrrow\clbrdrt\brdrs\brdrw20\clbrdrl\brdrs\brdrw20\clbrdrb\brdrs\brdrw20\clbrdrr\brdrs\brdrw20\clvertalc\cellx2000\clbrdrt\brdrs\brdrw10\cellx5000
\pard\plain\intbl Uno\cell\pard\plain\intbl Dos\par L\'ednea\cell\row
\trowd\trql\trleft0\ltrrow\clmgf\cellx2000\clmrg\cellx5000
\pard\plain\intbl Combinada\cell\pard\plain\intbl\cell\row
\pard\plain\ls1\li720\fi-360{\listtext\pard\plain \u8226\'95\tab}Vi\'f1eta\par
{\listtext\pard\plain 1.\tab}\pard\plain\ls2\li720\fi-360 N\'famero\par
\pard\plain {\*\shppict{\pict\picscalex50\picscaley50\piccropl0\piccropr0\piccropt0\piccropb0\picw4\pich2\picwgoal120\pichgoal60\pngblip
89504e470d0a1a0a}}{\nonshppict{\pict\wmetafile8\picw4\pich2 0100}}\par
}
)");
    QTextBlock block = doc.text().begin();
    EXPECT_EQ(block.text(), "Antes");
    QTextTable* table = nullptr;
    for (QTextBlock b = block; b.isValid() && !table; b = b.next())
        table = qobject_cast<QTextTable*>(QTextCursor(b).currentFrame());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(0, 0).firstCursorPosition().block().text(), "Uno");
    EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().block().text(), "Dos");
    EXPECT_EQ(table->cellAt(0, 1).lastCursorPosition().block().text(), "Línea");
    EXPECT_EQ(table->cellAt(1, 0).columnSpan(), 2);
    const QTextTableCellFormat cell = table->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_EQ(cell.verticalAlignment(), QTextCharFormat::AlignMiddle);
    EXPECT_EQ(cell.property(kCellBordersProperty).toList().value(0).toInt(), 20);
    EXPECT_EQ(table->format().property(kColumnWidthsProperty).toList(), (QVariantList{2000, 3000}));

    QTextBlock after = doc.text().findBlock(table->lastPosition() + 1);
    EXPECT_EQ(after.text(), "Viñeta");
    EXPECT_EQ(paragraphAttributes(after.blockFormat()).list, ListKind::Bullet);
    after = after.next();
    EXPECT_EQ(after.text(), "Número");
    EXPECT_EQ(paragraphAttributes(after.blockFormat()).list, ListKind::Numbered);
    after = after.next();
    ASSERT_EQ(after.text(), QString(QChar::ObjectReplacementCharacter));
    const int id = pictureIdOf(formatAt(doc, after.position()));
    const Picture* picture = doc.picture(id);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->type, PictureType::Png);
    EXPECT_EQ(picture->width, 60);
    EXPECT_EQ(picture->height, 30);
    EXPECT_EQ(picture->data.size(), 8);
}

TEST(RtfForeign, CodePagesAndUnicodeSkips) {
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {R"({\rtf1\ansi\ansicpg1251 \'c0\'e1\'e2})", "Абв"},
        {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset161 Greek;}}\f1 \'e1\f0 \'e1})", "αá"},
        {R"({\rtf1\ansi\uc2 \u20013\'d6\'d0x})", "中x"},
        {R"({\rtf1\ansi\uc0 \u-10179\u-8704 y})", "😀y"},
        {R"({\rtf1\ansi a\~b\_c\-d\emdash\lquote\rdblquote})",
         "a\u00A0b\u2011cd\u2014\u2018\u201D"},
    };
    for (const Case& c : cases) {
        Document doc;
        load(doc, c.rtf);
        EXPECT_EQ(doc.text().toRawText(), QString::fromUtf8(c.text)) << c.rtf;
    }
}

}  // namespace

namespace {

// Each row's cells as "text@column+span", rows joined by " / ".
std::string tableCells(const Document& doc) {
    QTextTable* table = nullptr;
    for (QTextBlock b = doc.text().begin(); b.isValid() && !table; b = b.next())
        table = QTextCursor(b).currentTable();
    if (!table) return "no table";
    QStringList rows;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() != r || cell.column() != c) continue;
            QTextCursor text = cell.firstCursorPosition();
            text.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
            cells << QStringLiteral("%1@%2+%3")
                         .arg(text.selectedText())
                         .arg(c)
                         .arg(cell.columnSpan());
        }
        rows << cells.join(QLatin1Char(' '));
    }
    QStringList widths;
    for (const QVariant& w : table->format().property(kColumnWidthsProperty).toList())
        widths << w.toString();
    return (rows.join(QStringLiteral(" / ")) + QStringLiteral(" | ") +
            widths.join(QLatin1Char(',')))
        .toStdString();
}

}  // namespace

// Rows with cells of their own widths keep them: the table's columns are every row's edges, and a
// cell spans the columns up to its own edge, also after a round trip.
TEST(RtfForeign, RowsWithTheirOwnCells) {
    const struct {
        const char* rows;
        const char* cells;
    } kCases[] = {
        {R"(\trowd\cellx6000\pard\intbl Wide\cell\row\trowd\cellx3000\cellx6000\pard\intbl A\cell B\cell\row)",
         "Wide@0+2 / A@0+1 B@1+1 | 3000,3000"},
        {R"(\trowd\cellx2000\cellx6000\pard\intbl X\cell Y\cell\row)"
         R"(\trowd\cellx4000\cellx6000\pard\intbl P\cell Q\cell\row)"
         R"(\trowd\cellx6000\pard\intbl Z\cell\row)",
         "X@0+1 Y@1+2 / P@0+2 Q@2+1 / Z@0+3 | 2000,2000,2000"},
        {R"(\trowd\cellx3000\cellx6000\pard\intbl A\cell B\cell\row\trowd\cellx3000\cellx6000)"
         R"(\cellx9000\pard\intbl C\cell D\cell E\cell\row)",
         "A@0+1 B@1+1 @2+1 / C@0+1 D@1+1 E@2+1 | 3000,3000,3000"},
    };
    for (const auto& c : kCases) {
        Document doc;
        load(doc, (QByteArray(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}})") + c.rows +
                   R"(\pard Fin\par})")
                      .constData());
        EXPECT_EQ(tableCells(doc), c.cells) << c.rows;
        Document again;
        load(again, rtf::write(doc).constData());
        EXPECT_EQ(tableCells(again), c.cells) << c.rows;
    }
}

// Tables in cells stay tables, as Word writes them (\itap, \nestcell, \nestrow) and after a round
// trip.
TEST(RtfForeign, NestedTables) {
    Document doc;
    load(doc, R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}})"
              R"(\trowd\cellx4000\cellx8000\pard\intbl\itap1 Fuera A\par)"
              R"(\pard\intbl\itap2 D1\nestcell D2\nestcell{\*\nesttableprops\trowd\cellx1500)"
              R"(\cellx3000\nestrow}{\nonesttables\par})"
              R"(\pard\intbl\itap2 D3\nestcell D4\nestcell{\*\nesttableprops\trowd\cellx1500)"
              R"(\cellx3000\nestrow}{\nonesttables\par})"
              R"(\pard\intbl\itap1 \cell Fuera B\cell\row\pard Fin\par})");
    const QString expected = QStringLiteral("[Fuera A [D1|D2/D3|D4]|Fuera B] Fin");
    EXPECT_EQ(rtftest::outline(doc).toStdString(), expected.toStdString());
    Document again;
    load(again, rtf::write(doc).constData());
    EXPECT_EQ(rtftest::outline(again).toStdString(), expected.toStdString());
}
