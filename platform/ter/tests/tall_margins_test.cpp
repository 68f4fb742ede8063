// Headers and footers taller than the margins that documents from other word processors leave for
// them: the body's text gives way, on each page to the header and footer that page shows, and the
// pages hold fewer lines.
#include "fixture.h"

#include "page_layout.h"
#include "window.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstring>
#include <string>

namespace ter::testing {
namespace {

constexpr int kBodyLines = 85;
constexpr double kMarginTop = 72;  // points, \margt1440

QByteArray lines(const char* word, int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) text += QByteArray("\\pard ") + word + "\\par ";
    return text;
}

// A letter page with inch margins, the header and footer half an inch from the edges.
QByteArray document(const QByteArray& sections) {
    return R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\margt1440\margb1440)" + sections + "}";
}

QByteArray section(const QByteArray& margins, int bodyLines) {
    return R"(\sectd\headery720\footery720)" + margins + lines("Linea", bodyLines);
}

struct TallCase {
    const char* name;
    QByteArray rtf;
    const char* pushed;  // for each page: 'v' its body pushed down by its header, '-' not
};

const TallCase kTallCases[] = {
    {"a header that fits", document(section("{\\header \\pard Cab\\par}", kBodyLines)), "--"},
    {"a tall header",
     document(section("{\\header " + lines("Cab", 8) + "}{\\footer \\pard Pie\\par}", kBodyLines)),
     "vvv"},
    {"a tall footer",
     document(section("{\\header \\pard Cab\\par}{\\footer " + lines("Pie", 8) + "}", kBodyLines)),
     "---"},
    {"a tall first-page header",
     document(section("\\titlepg{\\headerf " + lines("Cab", 8) + "}{\\header \\pard Cab\\par}",
                      kBodyLines)),
     "v--"},
    {"a tall even-page header",
     document(
         "\\facingp" +
         section("{\\headerl " + lines("Cab", 8) + "}{\\headerr \\pard Cab\\par}", kBodyLines)),
     "-v-"},
    {"a second section's tall header",
     document(section("{\\header \\pard Cab\\par}", 10) + "\\sect" +
              section("{\\header " + lines("Cab", 8) + "}", kBodyLines - 10)),
     "-vv"},
};

class TallMargins : public TerTest {
protected:
    QTemporaryDir dir;
};

// In the PDF the header's words stand above the body's and the footer's below, every body line is
// there, and a page whose header pushed the body holds fewer lines than one whose header fits.
TEST_F(TallMargins, TheBodyGivesWayToItsPagesHeaderAndFooter) {
    int fittingFirstPage = 0;
    for (const TallCase& c : kTallCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadRtf(hwnd, c.rtf));
        const std::vector<PdfWord> words =
            pdfWords(exportPdf(hwnd, dir.filePath(QStringLiteral("alto.pdf"))));
        const int pages = static_cast<int>(std::strlen(c.pushed));
        std::vector<int> bodyLines(pages);
        int total = 0;
        for (int page = 0; page < pages; ++page) {
            SCOPED_TRACE(page);
            double headerBottom = 0, footerTop = 1e9, bodyTop = 1e9, bodyBottom = 0;
            for (const PdfWord& word : words) {
                if (word.page != page) continue;
                if (word.text == "Cab") headerBottom = std::max(headerBottom, word.box.bottom());
                if (word.text == "Pie") footerTop = std::min(footerTop, word.box.top());
                if (word.text != "Linea") continue;
                ++bodyLines[page];
                bodyTop = std::min(bodyTop, word.box.top());
                bodyBottom = std::max(bodyBottom, word.box.bottom());
            }
            ASSERT_GT(bodyLines[page], 0);
            total += bodyLines[page];
            EXPECT_LT(headerBottom, bodyTop);
            EXPECT_LT(bodyBottom, footerTop);
            EXPECT_EQ(bodyTop > kMarginTop + 6, c.pushed[page] == 'v') << bodyTop;
        }
        EXPECT_EQ(std::count_if(words.begin(), words.end(),
                                [pages](const PdfWord& word) { return word.page >= pages; }),
                  0)
            << "more pages than expected";
        EXPECT_EQ(total, kBodyLines);
        if (c.pushed == std::string("--")) fittingFirstPage = bodyLines[0];
        if (c.pushed[0] == 'v' && c.pushed[1] == 'v') {
            EXPECT_LT(bodyLines[0], fittingFirstPage);
        }
    }
}

// The page view shows each page's first line below its header, and a click just below a tall
// header lands on that line.
TEST_F(TallMargins, ThePageViewPlacesAndHitsTheBodyBelowTheHeader) {
    for (const TallCase& c : kTallCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadRtf(hwnd, c.rtf));
        if (GetTerCommandCheck(hwnd, ID_PAGE_MODE) != kCommandChecked) {
            ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
        }
        shownPageView();
        const PageLayout* layout = hwnd->builtLayout();
        ASSERT_NE(layout, nullptr);
        ASSERT_EQ(layout->pageCount(), static_cast<int>(std::strlen(c.pushed)));
        for (int page = 0; page < layout->pageCount(); ++page) {
            SCOPED_TRACE(page);
            const int block = layout->firstBlockOfPage(page);
            const int start = hwnd->body()->findBlockByNumber(block).position();
            int onPage = -1;
            const QRectF caret = layout->caretRect(start, &onPage);
            EXPECT_EQ(onPage, page);
            EXPECT_GE(caret.top(), layout->headerArea(page).bottom());
            EXPECT_LE(layout->bodyArea(page).bottom(), layout->footerArea(page).top());
            int hit = -1;
            const QPointF below(caret.center().x() + 1, caret.top() + 2);
            EXPECT_EQ(layout->hit(page, below, &hit), PageRegion::Body);
            EXPECT_EQ(hwnd->body()->findBlock(hit).blockNumber(), block);
        }
    }
}

}  // namespace
}  // namespace ter::testing
