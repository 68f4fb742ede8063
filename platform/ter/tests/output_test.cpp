#include "fixture.h"

#include <gtest/gtest-spi.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace ter::testing {
namespace {

int pdfPages(const QString& file) {
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(runTool(QStringLiteral("pdfinfo"), {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class Output : public TerTest {
protected:
    void fill(int paragraphs) {
        for (int i = 0; i < paragraphs; ++i)
            type(QStringLiteral("Párrafo número %1 del documento de prueba.\r\n").arg(i));
    }
    QString exportPdf() {
        return testing::exportPdf(hwnd, dir.filePath(QStringLiteral("salida.pdf")));
    }
    QTemporaryDir dir;
};

// A tool run that fails is the test's failure, never an empty output that compares equal.
TEST(ToolRuns, AFailedRunFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(runTool("pdftotext", {"/no/existe.pdf", "-"}), "pdftotext");
    EXPECT_NONFATAL_FAILURE(runTool("herramienta-que-no-existe", {}), "herramienta-que-no-existe");
}

TEST_F(Output, PdfPagesEqualThePageCountAndTextIsSearchable) {
    fill(120);
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, FALSE));
    type("Encabezado del informe");
    TerMoveToBoundary(hwnd, 0, BOUNDARY_START, FALSE);
    const int pages = TerGetPageCount(hwnd);
    EXPECT_GT(pages, 2);
    const QString file = exportPdf();
    EXPECT_EQ(pdfPages(file), pages);
    const QString text = runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Párrafo número 119")));
    EXPECT_EQ(text.count(QStringLiteral("Encabezado del informe")), pages);
}

TEST_F(Output, PageCountFollowsPaperAndMargins) {
    fill(100);
    const int letter = TerGetPageCount(hwnd);
    ASSERT_TRUE(SetTerPaperSize(hwnd, 5, -1, FALSE));  // legal: longer pages
    EXPECT_LT(TerGetPageCount(hwnd), letter);
    ASSERT_TRUE(SetTerOrientation(hwnd, DMORIENT_LANDSCAPE, FALSE));
    int width = 0, height = 0, orientation = 0;
    ASSERT_TRUE(GetTerSectionPageSize(hwnd, 0, &width, &height, &orientation));
    EXPECT_EQ(width, 20160);
    EXPECT_EQ(height, 12240);
    EXPECT_EQ(orientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(GetTerPageOrientation(hwnd, 0), DMORIENT_LANDSCAPE);
    EXPECT_EQ(pdfPages(exportPdf()), TerGetPageCount(hwnd));
    EXPECT_FALSE(SetTerPaperSize(hwnd, 14, -1, FALSE));
    EXPECT_FALSE(SetTerMargins(hwnd, kAllSections, 10000, 10000, 0, 0, 0, 0, FALSE));
}

TEST_F(Output, PaperCodesInTwips) {
    const struct {
        int code, width, height;
    } kCases[] = {{1, 12240, 15840},
                  {5, 12240, 20160},
                  {9, 11903, 16834},
                  {8, 16834, 23806},
                  {35, 9976, 7085}};
    for (const auto& c : kCases) {
        int width = 0, height = 0;
        ASSERT_TRUE(TerPaperSize(c.code, &width, &height)) << c.code;
        EXPECT_EQ(width, c.width) << c.code;
        EXPECT_EQ(height, c.height) << c.code;
    }
    for (int missing : {0, 14, 16, 23, 37, 256})
        EXPECT_FALSE(TerPaperSize(missing, nullptr, nullptr));
}

TEST_F(Output, MarginsAndNumbering) {
    ASSERT_TRUE(SetTerMargins(hwnd, kAllSections, 1701, 1701, 1417, 1417, 709, 709, FALSE));
    int l, r, t, b, h, f;
    ASSERT_TRUE(GetTerMargins(hwnd, kAllSections, &l, &r, &t, &b, &h, &f));
    EXPECT_EQ(l + r + t + b + h + f, 1701 * 2 + 1417 * 2 + 709 * 2);
    ASSERT_TRUE(SetTerPageNumbering(hwnd, -1, 0, 1, 5));
    int format = 0, restart = 0, first = 0;
    ASSERT_TRUE(GetTerPageNumbering(hwnd, -1, &format, &restart, &first));
    EXPECT_EQ(first, 5);
}

TEST_F(Output, HtmlDeclaresItsCharacterSet) {
    type("Señal ");
    TerInsertField(hwnd, "CMP:00000001", "<Fecha>", FALSE);
    SetTerCursorAbsPos(hwnd, GetTerTextLength(hwnd));
    ASSERT_TRUE(SetTerSaveFormat(hwnd, SAVE_HTML));
    long length = 0;
    HGLOBAL block = TerSaveToMemory(hwnd, &length);
    ASSERT_NE(block, nullptr);
    const QString html = QString::fromUtf8(static_cast<const char*>(GlobalLock(block)), length);
    GlobalUnlock(block);
    GlobalFree(block);
    EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral("charset=\"?utf-8"),
                                                 QRegularExpression::CaseInsensitiveOption)));
    EXPECT_TRUE(html.contains(QStringLiteral("Señal")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;Fecha&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("</html>")));
    const QString file = dir.filePath(QStringLiteral("pagina.html"));
    EXPECT_TRUE(TerSaveToFile(hwnd, file));
    EXPECT_TRUE(QFile::exists(file));
    SetTerSaveFormat(hwnd, SAVE_DEFAULT);
}

TEST_F(Output, MemoryTransferOfHtmlAndTheEmptyDocument) {
    type("uno");
    SetTerSaveFormat(hwnd, SAVE_HTML);
    long length = 0;
    HGLOBAL block = TerSaveToMemory(hwnd, &length);
    ASSERT_NE(block, nullptr);
    HGLOBAL empty = GlobalAlloc(2);
    static_cast<char*>(GlobalLock(empty))[0] = '\r';
    GlobalUnlock(empty);
    ASSERT_TRUE(TerLoadFromMemory(hwnd, empty, 1, "", TRUE));
    EXPECT_EQ(GetTerTextLength(hwnd), 0);
    GlobalFree(empty);
    ASSERT_TRUE(TerLoadFromMemory(hwnd, block, length, "", TRUE));
    EXPECT_EQ(allText(), "uno");
    GlobalFree(block);
    EXPECT_FALSE(TerLoadFromMemory(hwnd, nullptr, 0, "", TRUE));
    EXPECT_FALSE(SetTerSaveFormat(hwnd, 6));
}

TEST_F(Output, PrintPageDrawsIntoTheGivenRectangle) {
    type("Impreso");
    QImage image(850, 1100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ASSERT_TRUE(TerPrintPage(hwnd, &painter, RECT{0, 0, 850, 1100}, 0, TRUE));
    EXPECT_FALSE(TerPrintPage(hwnd, &painter, RECT{0, 0, 850, 1100}, 1, TRUE));
    painter.end();
    // Text stands inside the left and top margins of the page (3 cm, 2.5 cm).
    int darkest = 255;
    for (int y = 90; y < 140; ++y)
        for (int x = 100; x < 250; ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    EXPECT_LT(darkest, 128);
    EXPECT_FALSE(TerPrintInProgress(hwnd));
}

TEST_F(Output, PdfCarriesTheDocumentTexts) {
    type(QStringLiteral("Texto"));
    const QString file = dir.filePath(QStringLiteral("info.pdf"));
    HPDF pdf = TerPdfBegin(file, "Título", "Ana Pérez", "Asunto <1>", "uno, dos", "QNEditor",
                           "Productor", "", 1);
    ASSERT_NE(pdf, nullptr);
    ASSERT_TRUE(TerPdfRender(hwnd, pdf, -1));
    ASSERT_TRUE(TerPdfEnd(pdf));
    EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {file}).contains(QStringLiteral("Título")));
    const QString meta = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file});
    for (const char* text :
         {"Título", "Ana Pérez", "Asunto &lt;1&gt;", "uno, dos", "QNEditor", "Productor"})
        EXPECT_TRUE(meta.contains(QString::fromUtf8(text))) << text << "\n" << meta.toStdString();
}

// An export writes beside its target and takes the target's place only when it is whole.
TEST_F(Output, AFailedExportLeavesTheFileThatWasThere) {
    const QByteArray old = "contenido anterior\r\n";
    const auto writeOld = [&](const QString& file) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(old);
    };
    const auto contents = [](const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    type("Con imagen ");
    const QString png = dir.filePath(QStringLiteral("punto.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    ASSERT_GT(TerInsertPictureFile(hwnd, png, 1, 0, FALSE), 0);

    // The pictures' folder cannot be made: a file stands in its place.
    const QString html = dir.filePath(QStringLiteral("pagina.htm"));
    writeOld(html);
    writeOld(dir.filePath(QStringLiteral("pagina_archivos")));
    SetTerSaveFormat(hwnd, SAVE_HTML);
    EXPECT_FALSE(TerSaveToFile(hwnd, html));
    SetTerSaveFormat(hwnd, SAVE_DEFAULT);
    EXPECT_EQ(contents(html), old);

    // The pages cannot be drawn: the job ends without pages.
    const QString pdf = dir.filePath(QStringLiteral("informe.pdf"));
    writeOld(pdf);
    HPDF job = TerPdfBegin(pdf, "", "", "", "", "", "", "", 1);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(contents(pdf), old) << "the target is untouched while the job runs";
    EXPECT_FALSE(TerPdfRender(nullptr, job, -1));
    EXPECT_FALSE(TerPdfEnd(job));
    EXPECT_EQ(contents(pdf), old);

    testing::exportPdf(hwnd, pdf);
    EXPECT_TRUE(contents(pdf).startsWith("%PDF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4)
        << "no file of the writing is left behind: "
        << QDir(dir.path()).entryList(QDir::Files).join(u' ').toStdString();
}

TEST_F(Output, PdfBeginFailsOnAnUnwritablePath) {
    EXPECT_EQ(TerPdfBegin(dir.filePath("no/existe/x.pdf"), "", "", "", "", "", "", "", 1), nullptr);
    EXPECT_FALSE(TerPdfEnd(nullptr));
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

TEST_F(Output, FootnotesPrintAtTheFootOfTheirPage) {
    type("Texto con nota");
    ASSERT_TRUE(TerInsertFootnote(hwnd, "1", "Fuente: archivo municipal", 0x10, kFootnote, TRUE));
    ASSERT_TRUE(TerInsertFootnote(hwnd, "i", "Nota del editor", 0x10, kEndnote, TRUE));
    const QString text = runTool(QStringLiteral("pdftotext"), {exportPdf(), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("1 Fuente: archivo municipal")));
    EXPECT_TRUE(text.contains(QStringLiteral("i Nota del editor")));
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

TEST_F(Output, ParagraphBordersAreDrawn) {
    type("Con borde");
    auto ink = [&] {
        QImage image(816, 1056, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TerPrintPage(hwnd, &painter, RECT{0, 0, 816, 1056}, 0, TRUE);
        painter.end();
        int dark = 0;
        for (int y = 90; y < 96; ++y)  // just above the text
            for (int x = 113; x < 700; ++x) dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_EQ(ink(), 0);
    ASSERT_TRUE(SetTerParaFmt(hwnd, kParaBorderTop, TRUE, FALSE));
    EXPECT_GT(ink(), 500);
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

// The top-left corner, in points, of the first word of the PDF's text that equals word.
QPointF wordCorner(const QString& file, const QString& word) {
    for (const PdfWord& found : pdfWords(file))
        if (found.text == word) return found.box.topLeft();
    return QPointF(-1, -1);
}

TEST_F(Output, FramesArePrintedAtTheirOwnPlace) {
    fill(70);  // more than one page, so that the frame's page counts
    const int pages = TerGetPageCount(hwnd);
    TerSelectRange(hwnd, 0, kAbsoluteColumn, 0, kAbsoluteColumn, FALSE);
    ASSERT_EQ(TerInsertFrame(hwnd, -1, -1, -1, -1, FALSE), 1);
    type("Recuadro");
    const QPointF before = wordCorner(exportPdf(), QStringLiteral("Recuadro"));
    ASSERT_GE(before.x(), 0);

    ASSERT_TRUE(SetTerFramePos(hwnd, 1, 2880, 4320, 2880, 1440));  // 2 and 3 inches further
    const QString file = exportPdf();
    const QPointF after = wordCorner(file, QStringLiteral("Recuadro"));
    EXPECT_NEAR(after.x() - before.x(), 144, 2);
    EXPECT_NEAR(after.y() - before.y(), 216, 2);
    EXPECT_EQ(TerGetPageCount(hwnd), pages);
    EXPECT_EQ(pdfPages(file), pages);
    const QString text = runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    EXPECT_EQ(text.count(QStringLiteral("Recuadro")), 1) << "drawn once, only at its place";
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

// One long paragraph over two pages and a frame beside it.
class FrameWrap : public Output {
protected:
    static constexpr int kWords = 500;
    void SetUp() override {
        Output::SetUp();
        for (int i = 0; i < kWords; ++i) paragraph += QStringLiteral("palabra%1 ").arg(i);
        type(paragraph);
        ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
    }
    void insertFrameAt(long position) {
        TerSelectRange(hwnd, position, kAbsoluteColumn, position, kAbsoluteColumn, FALSE);
        ASSERT_GT(TerInsertFrame(hwnd, -1, -1, -1, -1, FALSE), 0);
        type("Recuadro");
    }
    // Moves the frame (x and y from the margins, in twips) and checks the PDF.
    void expectTextClearOfFrame(int x, int y, int page, const char* where) {
        ASSERT_TRUE(SetTerFramePos(hwnd, 1, x, y, 2880, 1440));
        expectTextClear({{page, frameRect(x, y)}}, where);
    }
    static QRectF frameRect(int x, int y) {
        return QRectF((1701 + x) / 20.0, (1417 + y) / 20.0, 144, 72);
    }
    // No word of a frame's page under it, lines beside it, every word there once, as many pages
    // as the control says.
    void expectTextClear(const std::vector<std::pair<int, QRectF>>& frames, const char* where) {
        const QString file = exportPdf();
        EXPECT_EQ(pdfPages(file), TerGetPageCount(hwnd)) << where;
        std::vector<int> beside(frames.size(), 0);
        std::vector<int> seen(kWords, 0);
        for (const PdfWord& word : pdfWords(file)) {
            if (word.text == QStringLiteral("Recuadro")) continue;
            if (word.text.startsWith(QStringLiteral("palabra")))
                ++seen[static_cast<std::size_t>(word.text.mid(7).toInt())];
            for (std::size_t i = 0; i < frames.size(); ++i) {
                const auto& [page, frame] = frames[i];
                if (word.page != page) continue;
                EXPECT_FALSE(word.box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(frame))
                    << where << ": " << word.text.toStdString();
                const double middle = word.box.center().y();
                if (middle <= frame.top() || middle >= frame.bottom()) continue;
                ++beside[i];
                if (page == 0) expectClickReaches(word);
            }
        }
        for (int count : beside)
            EXPECT_GT(count, 3) << where << ": the lines beside the frame hold text";
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kWords)
            << where << ": each word once, none lost";
    }
    // What is drawn at a place of the first page is what a click in the page view reaches.
    void expectClickReaches(const PdfWord& word) {
        long line = -1;
        int col = -1;
        const QPoint at =
            client(shownPageView(), {12 + static_cast<int>((word.box.left() + 1) / 0.75),
                                     12 + static_cast<int>(word.box.center().y() / 0.75)});
        ASSERT_TRUE(TerPointToLineCol(hwnd, 1, at.x(), at.y(), &line, &col));
        const long position = TerLineColToPos(hwnd, line, col);
        TerSelectRange(hwnd, position, kAbsoluteColumn, position + word.text.size(),
                       kAbsoluteColumn, FALSE);
        EXPECT_EQ(selectedText(), word.text.toStdString());
    }
    QString paragraph;
};

// The frame is moved from place to place: the wrap follows it. The text area is 8838 twips wide.
TEST_F(FrameWrap, LinesKeepClearOfTheFrameWhereverItStands) {
    insertFrameAt(0);
    const struct {
        int x, y;
        const char* where;
    } kPlaces[] = {{0, 1440, "left"},
                   {5958, 2880, "right"},
                   {1800, 7200, "near the left"},
                   {4000, 0, "near the right, at the top"}};
    for (const auto& place : kPlaces) expectTextClearOfFrame(place.x, place.y, 0, place.where);
}

// Two frames beside the same lines, one on each side: the lines run between them.
TEST_F(FrameWrap, LinesRunBetweenTwoFrames) {
    insertFrameAt(paragraph.indexOf(QStringLiteral("palabra100 ")));
    insertFrameAt(0);
    ASSERT_TRUE(SetTerFramePos(hwnd, 1, 0, 1440, 2880, 1440));
    ASSERT_TRUE(SetTerFramePos(hwnd, 2, 5958, 2160, 2880, 1440));
    expectTextClear({{0, frameRect(0, 1440)}, {0, frameRect(5958, 2160)}}, "both sides");
}

// Anchored on the second page at the top of its text area, where the page's first line stands.
TEST_F(FrameWrap, AFrameAnchoredOnALaterPageWrapsThatPage) {
    insertFrameAt(paragraph.indexOf(QStringLiteral("palabra450 ")));
    ASSERT_EQ(TerGetPageCount(hwnd), 2);
    expectTextClearOfFrame(0, 0, 1, "top left of the second page");
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

// Frames whose sides leave no column between them: the paragraphs go on below them, wherever
// each frame stands (its page is where its text is drawn).
TEST_F(Output, ParagraphsGoOnBelowFramesThatLeaveNoRoomBeside) {
    fill(90);
    for (long anchor : {3000, 2000, 400, 0}) {
        TerSelectRange(hwnd, anchor, kAbsoluteColumn, anchor, kAbsoluteColumn, FALSE);
        ASSERT_GT(TerInsertFrame(hwnd, -1, -1, -1, -1, FALSE), 0);
        type("Recuadro");
    }
    const int kPlaces[4][4] = {{1935, 6493, 1418, 728},
                               {3843, 3711, 1528, 2829},
                               {476, 2104, 5043, 1063},
                               {7313, 4238, 4206, 2140}};  // x, y, width, height in twips
    std::vector<QRectF> frames;
    const QRectF textArea(1701 / 20.0, 1417 / 20.0, 8838 / 20.0, 13006 / 20.0);
    for (int f = 0; f < 4; ++f) {
        const auto& p = kPlaces[f];
        ASSERT_TRUE(SetTerFramePos(hwnd, f + 1, p[0], p[1], p[2], p[3]));
        frames.push_back(
            QRectF((1701 + p[0]) / 20.0, (1417 + p[1]) / 20.0, p[2] / 20.0, p[3] / 20.0)
                .intersected(textArea));
    }
    const QString file = exportPdf();
    EXPECT_EQ(pdfPages(file), TerGetPageCount(hwnd));
    const std::vector<PdfWord> words = pdfWords(file);
    std::vector<int> pageOfFrame(frames.size(), -1);  // where its own text is drawn
    for (const PdfWord& word : words) {
        for (std::size_t f = 0; f < frames.size(); ++f) {
            const QPointF corner((1701 + kPlaces[f][0]) / 20.0, (1417 + kPlaces[f][1]) / 20.0);
            if (word.text.startsWith(QStringLiteral("Recu")) &&
                (word.box.topLeft() - corner).manhattanLength() < 5)
                pageOfFrame[f] = word.page;
        }
    }
    int paragraphs = 0;
    for (const PdfWord& word : words) {
        if (QStringLiteral("Recuadro").contains(word.text)) continue;  // the frames' own text
        paragraphs += word.text == QStringLiteral("Párrafo");
        for (std::size_t f = 0; f < frames.size(); ++f) {
            if (word.page != pageOfFrame[f]) continue;
            EXPECT_FALSE(word.box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(frames[f]))
                << word.text.toStdString() << " under frame " << f + 1;
        }
    }
    EXPECT_GE(paragraphs, 90);
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

// Text that runs on from one page onto the next: each page's PDF holds the words shown on that
// page only, so a search or a copy of the PDF finds each word once.
class PageEdges : public Output {
protected:
    // Types "palabra<first>" ... "palabra<first + count - 1>".
    void typeWords(int first, int count) {
        QString text;
        for (int i = first; i < first + count; ++i) text += QStringLiteral("palabra%1 ").arg(i);
        type(text);
    }
    // The PDF has the control's pages and each of the words once, within the text area of its
    // page (the default margins); returns its words.
    std::vector<PdfWord> expectEachWordOnce(int words, const char* what) {
        const double top = 1417 / 20.0, bottom = (15840 - 1417) / 20.0;
        const QString file = exportPdf();
        EXPECT_EQ(pdfPages(file), TerGetPageCount(hwnd)) << what;
        EXPECT_GT(TerGetPageCount(hwnd), 1) << what;
        std::vector<int> seen(static_cast<std::size_t>(words), 0);
        const std::vector<PdfWord> found = pdfWords(file);
        for (const PdfWord& word : found) {
            if (!word.text.startsWith(QStringLiteral("palabra"))) continue;
            EXPECT_TRUE(word.box.top() > top - 1 && word.box.bottom() < bottom + 1)
                << what << ": " << word.text.toStdString() << " on page " << word.page + 1 << " at "
                << word.box.top();
            const int number = word.text.mid(7).toInt();
            if (number >= 0 && number < words) ++seen[static_cast<std::size_t>(number)];
        }
        for (int i = 0; i < words; ++i)
            EXPECT_EQ(seen[static_cast<std::size_t>(i)], 1) << what << ": palabra" << i;
        return found;
    }
};

TEST_F(PageEdges, AParagraphOverSeveralPages) {
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
    typeWords(0, 1200);
    expectEachWordOnce(1200, "paragraph");
}

TEST_F(PageEdges, ANumberedParagraphOverSeveralPages) {
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
    typeWords(0, 500);
    ASSERT_TRUE(SetTerBullets(hwnd, TRUE, 0, 1, 1, "", "", QString(QChar(4)), FALSE));
    const std::vector<PdfWord> words = expectEachWordOnce(500, "list");
    EXPECT_EQ(std::count_if(words.begin(), words.end(),
                            [](const PdfWord& word) { return word.text == QStringLiteral("1."); }),
              1)
        << "the number stands at the paragraph's first line only";
}

// Cells whose text runs on over the page's end, and rows on the pages after.
TEST_F(PageEdges, TableRowsOverSeveralPages) {
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
    constexpr int kRows = 3, kCols = 2, kWordsInCell = 300;
    ASSERT_EQ(TerInsertTable(hwnd, kRows, kCols, FALSE), 1);
    for (int cell = 0; cell < kRows * kCols; ++cell) {
        ASSERT_TRUE(TerGoToCell(hwnd, kCurrentTable, cell / kCols, cell % kCols, 0, FALSE));
        typeWords(cell * kWordsInCell, kWordsInCell);
    }
    expectEachWordOnce(kRows * kCols * kWordsInCell, "table");
}

}  // namespace
}  // namespace ter::testing
