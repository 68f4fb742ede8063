// Tables in page headers and footers, as letterheads have them: shown in the header area of each
// page, edited there, and kept there when the control saves.
#include "fixture.h"

#include "window.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <tuple>

namespace ter::testing {
namespace {

#define RTF_START R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}})"

class MarginTables : public TerTest {
protected:
    void load(const QByteArray& rtf) { ASSERT_TRUE(loadRtf(hwnd, rtf)); }
    // Each page's words from top to bottom and left to right, pages split by " | ".
    std::string pageTexts() {
        std::vector<PdfWord> words =
            pdfWords(exportPdf(hwnd, dir.filePath(QStringLiteral("membrete.pdf"))));
        std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
            return std::tuple(a.page, qRound(a.box.top()), a.box.left()) <
                   std::tuple(b.page, qRound(b.box.top()), b.box.left());
        });
        QString texts;
        for (size_t i = 0; i < words.size(); ++i) {
            if (i > 0) texts += words[i].page != words[i - 1].page ? " | " : " ";
            texts += words[i].text;
        }
        return texts.toStdString();
    }
    QTemporaryDir dir;
};

constexpr const char* kLetterhead =
    RTF_START R"(\sectd{\header \trowd\cellx3000\cellx6000\pard\intbl Logo\cell Oficina\cell\row
\pard Linea\par}\pard Uno\page Dos\par})";

struct MarginCase {
    const char* name;
    const char* rtf;
    const char* pages;  // each page's text in the PDF: header, body, footer
    const char* body;
};

const MarginCase kMarginCases[] = {
    {"letterhead table and a line", kLetterhead, "Logo Oficina Linea Uno | Logo Oficina Linea Dos",
     "Uno\r\nDos\r\n"},
    {"header and footer that are only a table",
     RTF_START R"(\sectd{\header \trowd\cellx3000\cellx6000\pard\intbl Logo\cell Oficina\cell\row}
{\footer \trowd\cellx4000\pard\intbl Pie\cell\row}\pard Uno\page Dos\par})",
     "Logo Oficina Uno Pie | Logo Oficina Dos Pie", "Uno\r\nDos\r\n"},
    {"a table of several rows",
     RTF_START R"(\sectd{\header \trowd\cellx1500\cellx6000\pard\intbl A1\cell B1\cell\row
\trowd\cellx1500\cellx6000\pard\intbl A2\cell B2\cell\row}\pard Uno\par})",
     "A1 B1 A2 B2 Uno", "Uno\r\n"},
    {"first-page and even pages",
     RTF_START R"(\facingp\sectd\titlepg{\headerf \trowd\cellx3000\pard\intbl Primera\cell\row}
{\headerl \trowd\cellx3000\pard\intbl Par\cell\row}{\headerr \pard Impar\par}
\pard Uno\page Dos\page Tres\par})",
     "Primera Uno | Par Dos | Impar Tres", "Uno\r\nDos\r\nTres\r\n"},
    {"a second section's own header", RTF_START R"(\sectd{\header \pard Cabecera\par}\pard Uno\sect
\sectd{\header \trowd\cellx3000\cellx5000\pard\intbl Dos\cell Tres\cell\row}\pard Cuatro\par})",
     "Cabecera Uno | Dos Tres Cuatro", "Uno\r\nCuatro\r\n"},
};

// The header's table shows on each page it is for, leaves the body's text alone and is still
// there once the control saved the document and read it back.
TEST_F(MarginTables, ShowOnTheirPagesAndSurviveASave) {
    for (const MarginCase& c : kMarginCases) {
        SCOPED_TRACE(c.name);
        load(c.rtf);
        EXPECT_EQ(pageTexts(), c.pages);
        EXPECT_EQ(allText(), c.body);
        const QByteArray saved = saveRtf(hwnd);
        EXPECT_EQ(pageTexts(), c.pages) << "after the save";
        load(saved);
        EXPECT_EQ(pageTexts(), c.pages) << saved.toStdString();
        EXPECT_EQ(allText(), c.body);
        EXPECT_EQ(saveRtf(hwnd), saved);
    }
}

// Header editing types into the table's cells, and what it typed is saved in the header.
TEST_F(MarginTables, HeaderEditingTypesIntoACell) {
    load(kLetterhead);
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, FALSE));
    QTextTable* table = nullptr;
    for (QTextFrame* frame : hwnd->header()->rootFrame()->childFrames())
        if (!table) table = qobject_cast<QTextTable*>(frame);
    ASSERT_NE(table, nullptr);
    QTextCursor cell = table->cellAt(0, 1).firstCursorPosition();
    hwnd->setCursor(cell);
    type("La ");
    ASSERT_TRUE(TerRunCommand(hwnd, ID_EDIT_HDR_FTR));  // back to the body
    const std::string typed = "Logo La Oficina Linea Uno | Logo La Oficina Linea Dos";
    EXPECT_EQ(pageTexts(), typed);
    const QByteArray saved = saveRtf(hwnd);
    EXPECT_TRUE(saved.contains("La Oficina\\cell")) << saved.toStdString();
    load(saved);
    EXPECT_EQ(pageTexts(), typed);
    EXPECT_EQ(allText(), "Uno\r\nDos\r\n");
}

}  // namespace
}  // namespace ter::testing
