// Documents of several sections: each lays out its pages on its own paper, with its numbering and
// the header and footer that each of its pages shows.
#include "fixture.h"

#include "terdoc/document.h"

#include <gmock/gmock.h>

#include <QRegularExpression>
#include <QTemporaryDir>

namespace ter::testing {
namespace {

// "width x height" of each page, in points rounded.
QStringList pdfPageSizes(const QString& file, int pages) {
    const QString info =
        runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                            QStringLiteral("-l"), QString::number(pages), file});
    QStringList sizes;
    const QRegularExpression size(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto match = it.next();
        sizes << QStringLiteral("%1x%2")
                     .arg(qRound(match.captured(1).toDouble()))
                     .arg(qRound(match.captured(2).toDouble()));
    }
    return sizes;
}

QString pdfPageText(const QString& file, int page) {
    const QString n = QString::number(page);
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), n, QStringLiteral("-l"), n, file, QStringLiteral("-")})
        .simplified();
}

// Letter portrait, then A4 landscape; the header of the first goes on into the second.
constexpr const char* kTwoSections =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\paperw12240\paperh15840)"
    R"(\sectd{\header \pard P\'e1gina {\field{\*\fldinst PAGE}{\fldrslt 1}}\par})"
    R"(\pard Uno\page Dos\sect)"
    R"(\sectd\pgwsxn16838\pghsxn11906\lndscpsxn%1\pard Tres\page Cuatro\par})";

class Sections : public TerTest {
protected:
    void load(const QByteArray& rtf) { ASSERT_TRUE(loadRtf(hwnd, rtf)); }
    void loadTwoSections(const char* secondSetup = "") {
        load(QString::fromLatin1(kTwoSections).arg(QLatin1String(secondSetup)).toLatin1());
    }
    QString exportPdf() {
        return testing::exportPdf(hwnd, dir.filePath(QStringLiteral("secciones.pdf")));
    }
    QStringList headerTexts(int pages) {
        const QString file = exportPdf();
        QStringList texts;
        for (int page = 1; page <= pages; ++page) texts << pdfPageText(file, page);
        return texts;
    }
    QTemporaryDir dir;
};

TEST_F(Sections, EachSectionHasItsOwnPaperInThePagesAndThePdf) {
    loadTwoSections();
    ASSERT_EQ(TerGetPageCount(hwnd), 4);
    EXPECT_EQ(pdfPageSizes(exportPdf(), 4),
              (QStringList{"612x792", "612x792", "842x595", "842x595"}));
    const int orientations[] = {DMORIENT_PORTRAIT, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE,
                                DMORIENT_LANDSCAPE};
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(GetTerPageOrientation(hwnd, page), orientations[page]);
        EXPECT_EQ(GetTerLinePage(hwnd, GetTerPageFirstLine(hwnd, page + 1)), page + 1);
    }
    int width = 0, height = 0, orientation = 0;
    ASSERT_TRUE(GetTerSectionPageSize(hwnd, 1, &width, &height, &orientation));
    EXPECT_EQ(width, 16838);
    EXPECT_EQ(height, 11906);
    EXPECT_EQ(orientation, DMORIENT_LANDSCAPE);
    EXPECT_FALSE(GetTerSectionPageSize(hwnd, 2, &width, &height, &orientation));
    EXPECT_EQ(GetTerCurrentSection(hwnd), 0);
    ASSERT_TRUE(TerGoToPage(hwnd, 3));
    EXPECT_EQ(GetTerCurrentSection(hwnd), 1);
    // The units that select-all walks are the sections: "Uno", page break, "Dos", then the rest.
    ASSERT_EQ(GetTerDocValue(hwnd, DOC_UNITS), 2);
    const struct {
        int unit, end;
        long position;
    } boundaries[] = {{0, BOUNDARY_START, 0},
                      {0, BOUNDARY_END, 7},
                      {1, BOUNDARY_START, 8},
                      {1, BOUNDARY_END, GetTerTextLength(hwnd)}};
    for (const auto& b : boundaries) {
        ASSERT_TRUE(TerMoveToBoundary(hwnd, b.unit, b.end, FALSE));
        EXPECT_EQ(GetTerCursorAbsPos(hwnd), b.position) << b.unit << b.end;
    }
    EXPECT_FALSE(TerMoveToBoundary(hwnd, 2, BOUNDARY_START, FALSE));
}

// A frame of the second section stands at its place from that section's own margins.
TEST_F(Sections, AFrameIsPlacedFromItsSectionsMargins) {
    loadTwoSections(R"(\marglsxn2880\margtsxn2160)");
    ASSERT_TRUE(TerGoToPage(hwnd, 2));  // "Tres", first page of the second section
    ASSERT_EQ(TerInsertFrame(hwnd, -1, -1, -1, -1, FALSE), 1);
    type("Recuadro");
    ASSERT_TRUE(SetTerFramePos(hwnd, 1, 720, 360, 2880, 1440));
    const QString file = exportPdf();
    QPointF corner(-1, -1);
    for (const PdfWord& word : pdfWords(file))
        if (word.page == 2 && word.text == QStringLiteral("Recuadro")) corner = word.box.topLeft();
    // Twips to points: 20 to one.
    EXPECT_NEAR(corner.x(), (2880 + 720) / 20.0, 3);
    EXPECT_NEAR(corner.y(), (2160 + 360) / 20.0, 6);
}

// A table at the end of a section and one at the start of the next stay whole on their pages.
TEST_F(Sections, TablesAtTheEdgesOfASection) {
    load(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}})"
         R"(\sectd\pard Uno\par\trowd\cellx3000\cellx6000\pard\intbl A1\cell A2\cell\row\sect)"
         R"(\sectd\lndscpsxn\pgwsxn15840\pghsxn12240\pard Dos\par)"
         R"(\trowd\cellx3000\cellx6000\pard\intbl B1\cell B2\cell\row\pard Fin\par})");
    ASSERT_EQ(TerGetPageCount(hwnd), 2);
    const QString file = exportPdf();
    EXPECT_EQ(pdfPageSizes(file, 2), (QStringList{"612x792", "792x612"}));
    const auto words = [&](int page) {
        QStringList list = pdfPageText(file, page).split(QLatin1Char(' '));
        list.sort();
        return list.join(QLatin1Char(' '));
    };
    EXPECT_EQ(words(1), "A1 A2 Uno");
    EXPECT_EQ(words(2), "B1 B2 Dos Fin");
    EXPECT_EQ(GetTerLinePage(hwnd, GetTerPageFirstLine(hwnd, 2)), 2);
}

TEST_F(Sections, PageNumbersGoOnOrRestartBySection) {
    const struct {
        const char* secondSetup;
        QStringList numbers;
        int restart, firstPage;  // of the second section
    } cases[] = {
        {"", {"Página 1 Uno", "Página 2 Dos", "Página 3 Tres", "Página 4 Cuatro"}, 0, 3},
        {"\\pgnrestart\\pgnstarts7",
         {"Página 1 Uno", "Página 2 Dos", "Página 7 Tres", "Página 8 Cuatro"},
         1,
         7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondSetup);
        loadTwoSections(c.secondSetup);
        EXPECT_EQ(headerTexts(4), c.numbers);
        int format = -1, restart = -1, firstPage = -1;
        ASSERT_TRUE(GetTerPageNumbering(hwnd, 1, &format, &restart, &firstPage));
        EXPECT_EQ(restart, c.restart);
        EXPECT_EQ(firstPage, c.firstPage);
    }
    // The page set-up sets the first number of the caret's section.
    ASSERT_TRUE(TerGoToPage(hwnd, 2));
    ASSERT_TRUE(SetTerPageNumbering(hwnd, -1, 0, TRUE, 20));
    const QStringList texts = headerTexts(4);
    EXPECT_EQ(texts.at(1), "Página 2 Dos");
    EXPECT_EQ(texts.at(3), "Página 21 Cuatro");
}

// A paragraph split off the first of a section takes its format, but not a section of its own.
TEST_F(Sections, SplittingTheFirstParagraphOfASectionMakesNoNewSection) {
    loadTwoSections();
    ASSERT_TRUE(TerGoToPage(hwnd, 2));
    type("Nuevo\r\n");
    EXPECT_EQ(GetTerDocValue(hwnd, DOC_UNITS), 2);
    EXPECT_EQ(TerGetPageCount(hwnd), 4);
    const QByteArray rtf = saveRtf(hwnd);
    EXPECT_EQ(rtf.count("\\sectd"), 2);
    load(rtf);
    EXPECT_EQ(GetTerDocValue(hwnd, DOC_UNITS), 2);
    EXPECT_EQ(allText(), "Uno\r\nDos\r\nNuevo\r\nTres\r\nCuatro\r\n");
}

// A control that has not read a document and a document without page properties have the same
// page set-up, so paragraphs that the model reads alike lay out alike.
TEST_F(Sections, OnePageSetUpWhetherReadOrNot) {
    for (const bool read : {false, true}) {
        if (read) {
            ASSERT_TRUE(loadRtf(hwnd, "{\\rtf1\\ansi x\\par}"));
        }
        int margins[6] = {};
        ASSERT_TRUE(GetTerMargins(hwnd, 0, &margins[0], &margins[1], &margins[2], &margins[3],
                                  &margins[4], &margins[5]));
        const terdoc::PageSetup model;
        EXPECT_THAT(margins, ::testing::ElementsAre(model.marginLeft, model.marginRight,
                                                    model.marginTop, model.marginBottom,
                                                    model.headerDistance, model.footerDistance))
            << read;
        int format = -1, restart = -1, first = -1;
        ASSERT_TRUE(GetTerPageNumbering(hwnd, 0, &format, &restart, &first));
        EXPECT_EQ(restart, 0) << read;
        EXPECT_EQ(first, 1) << read;
    }
}

TEST_F(Sections, MarginsOfAllSectionsOrOfTheCurrentOne) {
    loadTwoSections();
    const auto leftOf = [&](int section) {
        int left = 0;
        EXPECT_TRUE(
            GetTerMargins(hwnd, section, &left, nullptr, nullptr, nullptr, nullptr, nullptr));
        return left;
    };
    ASSERT_TRUE(SetTerMargins(hwnd, kAllSections, 1000, 1000, 1000, 1000, 500, 500, FALSE));
    EXPECT_EQ(leftOf(0), 1000);
    EXPECT_EQ(leftOf(1), 1000);
    ASSERT_TRUE(TerGoToPage(hwnd, 2));
    ASSERT_TRUE(SetTerMargins(hwnd, -1, 2000, 1000, 1000, 1000, 500, 500, FALSE));
    EXPECT_EQ(leftOf(0), 1000);
    EXPECT_EQ(leftOf(1), 2000);
    EXPECT_EQ(leftOf(kAllSections), 2000);  // reading: the current section
    ASSERT_TRUE(SetTerOrientation(hwnd, DMORIENT_PORTRAIT, FALSE));
    EXPECT_EQ(GetTerPageOrientation(hwnd, 0), DMORIENT_PORTRAIT);
    EXPECT_EQ(GetTerPageOrientation(hwnd, 2), DMORIENT_PORTRAIT);
    // What the set-up became is what is saved.
    const QByteArray rtf = saveRtf(hwnd);
    EXPECT_TRUE(rtf.contains("\\marglsxn2000")) << rtf.constData();
    EXPECT_FALSE(rtf.contains("\\lndscpsxn"));
}

// First-page, even and odd headers, as Word writes them.
constexpr const char* kFacingPages =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\facingp)"
    R"(\sectd\titlepg{\headerf \pard Primera\par}{\headerl \pard Par\par}{\headerr \pard Impar\par})"
    R"(\pard Uno\page Dos\page Tres\page Cuatro\par})";

TEST_F(Sections, FirstEvenAndOddPagesShowTheirOwnHeader) {
    load(kFacingPages);
    ASSERT_EQ(TerGetPageCount(hwnd), 4);
    EXPECT_EQ(headerTexts(4), (QStringList{"Primera Uno", "Par Dos", "Impar Tres", "Par Cuatro"}));
    EXPECT_EQ(allText(), "Uno\r\nDos\r\nTres\r\nCuatro\r\n");
}

TEST_F(Sections, HeaderVariantsAndSectionsSurviveTheControlsRoundTrip) {
    load(kFacingPages);
    const QByteArray facing = saveRtf(hwnd);
    for (const char* word : {"\\facingp", "\\titlepg", "{\\headerf", "{\\headerl", "{\\headerr"})
        EXPECT_TRUE(facing.contains(word)) << word;
    load(facing);
    EXPECT_EQ(headerTexts(4), (QStringList{"Primera Uno", "Par Dos", "Impar Tres", "Par Cuatro"}));

    loadTwoSections("\\pgnrestart\\pgnstarts7");
    load(saveRtf(hwnd));
    ASSERT_EQ(TerGetPageCount(hwnd), 4);
    EXPECT_EQ(GetTerPageOrientation(hwnd, 3), DMORIENT_LANDSCAPE);
    EXPECT_EQ(headerTexts(4).at(2), "Página 7 Tres");
    EXPECT_EQ(allText(), "Uno\r\nDos\r\nTres\r\nCuatro\r\n");
}

// The header and footer editing works on the header of the caret's page.
TEST_F(Sections, HeaderEditingTakesTheHeaderOfTheCaretsPage) {
    const struct {
        int page;
        QStringList texts;
    } cases[] = {
        {0, {">Primera Uno", "Par Dos", "Impar Tres", "Par Cuatro"}},
        {1, {"Primera Uno", ">Par Dos", "Impar Tres", ">Par Cuatro"}},
        {2, {"Primera Uno", "Par Dos", ">Impar Tres", "Par Cuatro"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        load(kFacingPages);
        ASSERT_TRUE(TerGoToPage(hwnd, c.page));
        ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, FALSE));
        type(">");
        ASSERT_TRUE(TerRunCommand(hwnd, ID_EDIT_HDR_FTR));  // back to the body
        EXPECT_EQ(headerTexts(4), c.texts);
    }
}

// A section with no header of its own shows the one before it, and editing it there edits that
// one; a first page that has none gets one of its own.
TEST_F(Sections, EditingAnInheritedOrMissingHeader) {
    loadTwoSections("\\titlepg");
    ASSERT_TRUE(TerGoToPage(hwnd, 3));
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, FALSE));
    EXPECT_EQ(GetTerCurrentSection(hwnd), 1);
    type(">");
    ASSERT_TRUE(TerRunCommand(hwnd, ID_EDIT_HDR_FTR));
    ASSERT_TRUE(TerGoToPage(hwnd, 2));
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, FALSE));
    type("Portada");
    ASSERT_TRUE(TerRunCommand(hwnd, ID_EDIT_HDR_FTR));
    const QStringList texts = {">Página 1 Uno", ">Página 2 Dos", "Portada Tres",
                               ">Página 4 Cuatro"};
    EXPECT_EQ(headerTexts(4), texts);
    load(saveRtf(hwnd));
    EXPECT_EQ(headerTexts(4), texts);
}

// A double click on the header of an even page reaches the even header.
TEST_F(Sections, DoubleClickOnAPagesHeaderEditsThatPagesHeader) {
    load(kFacingPages);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
    const int paperHeight = 15840 / 15, gap = 12;
    const int headerY = gap + (gap + paperHeight) + 60;  // page 2, inside its header text
    const QPoint at = client(shownPageView(), {gap + 200, headerY});
    long line = -1;
    int col = -1;
    ASSERT_TRUE(TerPointToLineCol(hwnd, 1, at.x(), at.y(), &line, &col));
    UINT flags = 0;
    ASSERT_TRUE(TerGetParaInfo4(hwnd, line, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                &flags, nullptr));
    EXPECT_EQ(flags & kParaHeaderFooter, kParaHeader);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_EDIT_HDR_FTR));
    ASSERT_TRUE(SetTerCursorPos(hwnd, line, 0, TRUE));
    type(">");
    EXPECT_EQ(allText(), ">Par");
    ASSERT_TRUE(TerRunCommand(hwnd, ID_EDIT_HDR_FTR));
    EXPECT_EQ(headerTexts(4),
              (QStringList{"Primera Uno", ">Par Dos", "Impar Tres", ">Par Cuatro"}));
}

// Saving puts the headers into the text for the writer and takes them out again; none of that
// is left for Undo to bring back.
TEST_F(Sections, SavingLeavesTheUndoHistoryAsItWas) {
    load(kFacingPages);
    type("X");
    const QByteArray saved = saveRtf(hwnd);
    EXPECT_TRUE(saved.contains("XUno"));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_UNDO));
    EXPECT_EQ(allText(), "Uno\r\nDos\r\nTres\r\nCuatro\r\n");
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_UNDO), 0);  // nothing more to undo
    EXPECT_EQ(headerTexts(4), (QStringList{"Primera Uno", "Par Dos", "Impar Tres", "Par Cuatro"}));
}

// Lines and pages count from 1 and agree: a line that begins a page is on that page for both, a
// page that a paragraph runs over without a line beginning on it has that paragraph first, a
// blank page before an odd-page section has the last line before it; the state record's page
// is the current line's while the caret stands at its start.
TEST_F(Sections, LinesAndPagesAgree) {
    QByteArray longParagraph;
    for (int i = 0; i < 1500; ++i) longParagraph += "palabra ";
    QByteArray sevenAPage;
    for (int i = 0; i < 21; ++i)
        sevenAPage +=
            "L\\'ednea " + QByteArray::number(i) + (i == 6 || i == 13 ? "\\page " : "\\par ");
    const struct {
        const char* name;
        QByteArray body;
        // Of `pages`: the first line of a page, the page of a line.
        long (*firstLine)(int page, int pages);
        int (*linePage)(long line, int pages);
    } cases[] = {
        {"page breaks", sevenAPage, [](int page, int) { return long(page - 1) * 7; },
         [](long line, int pages) { return std::min(int(line / 7) + 1, pages); }},
        {"a paragraph over several pages", "\\pard Uno\\par " + longParagraph + "\\page Fin\\par",
         [](int page, int pages) { return page == 1      ? 0L
                                          : page < pages ? 1L
                                                         : 2L; },
         [](long line, int pages) { return line < 2 ? 1 : pages; }},
        {"a blank page before an odd-page section",
         "\\sectd\\pard Uno\\par\\sect\\sectd\\sbkodd\\pard Dos\\par",
         [](int page, int) { return page == 3 ? 1L : 0L; },
         [](long line, int) { return line == 0 ? 1 : 3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + c.body + "}");
        const int pages = TerGetPageCount(hwnd);
        ASSERT_GE(pages, 3);
        int column = 0;  // going to a page that a paragraph runs on to goes further into it
        for (int page = 1; page <= pages; ++page) {
            const long first = c.firstLine(page, pages);
            EXPECT_EQ(GetTerPageFirstLine(hwnd, page), first) << page;
            ASSERT_TRUE(TerGoToPage(hwnd, page - 1));
            long line = -1;
            int col = 0;
            ASSERT_TRUE(GetTerCursorPos(hwnd, &line, &col));
            EXPECT_EQ(line, first) << page;
            if (c.linePage(first, pages) == page) {
                EXPECT_EQ(col, 0) << page;
            } else if (c.linePage(first + 1, pages) > page) {
                EXPECT_GT(col, column) << page;
                column = col;
            }
        }
        for (long line = 0; line < GetTerDocValue(hwnd, DOC_LINES); ++line) {
            const int page = GetTerLinePage(hwnd, line);
            EXPECT_EQ(page, c.linePage(line, pages)) << line;
            EXPECT_LE(GetTerPageFirstLine(hwnd, page), line) << line;
            ASSERT_TRUE(SetTerCursorPos(hwnd, line, 0, FALSE));
            TerState state;
            ASSERT_TRUE(GetTerState(hwnd, &state));
            EXPECT_EQ(state.currentPage, page) << line;
        }
    }
}

// Further into a paragraph that runs over several pages, the state record's page is the one the
// caret stands on, while the line's page stays the one it begins on.
TEST_F(Sections, TheStatePageIsTheCaretsOwn) {
    QByteArray longParagraph;
    for (int i = 0; i < 1500; ++i) longParagraph += "palabra ";
    load("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Uno\\par " + longParagraph + "}");
    const int pages = TerGetPageCount(hwnd);
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
        ASSERT_TRUE(TerGoToPage(hwnd, page - 1));
        TerState state;
        ASSERT_TRUE(GetTerState(hwnd, &state));
        EXPECT_EQ(state.currentPage, page);
        EXPECT_EQ(GetTerLinePage(hwnd, state.currentLine), 1) << page;
    }
}

}  // namespace

}  // namespace ter::testing
