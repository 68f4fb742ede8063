// The pages of a document built from the document alone, with no window or widget in the process.

#include "control_document.h"
#include "page_layout.h"
#include "section_headers.h"
#include "sections.h"

#include "ter/constants.h"
#include "terdoc/properties.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace ter::testing {
namespace {

enum class Shown { First, Second, SecondFirstPage };

struct PageSeen {
    int number;
    int section;
    Shown header;
    bool footer = true;  // the first section's, empty: no section has another
};

struct Case {
    const char* name;
    int secondFirstNumber;  // 0: the numbering goes on
    bool secondTitlePage;
    std::vector<Shown> secondHeaders;  // those the second section has of its own
    std::vector<PageSeen> pages;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Two pages in each of two sections: a page break inside each, a section break between them.
class DocumentPages : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        QTextCursor cursor(document.body());
        cursor.insertText(QStringLiteral("A1"));
        insertOnNewPage(cursor, QStringLiteral("A2"));
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(QStringLiteral("B1"));
        terdoc::PageSetup second;
        second.firstPageNumber = GetParam().secondFirstNumber;
        second.titlePage = GetParam().secondTitlePage;
        markSectionStart(cursor.block(), 1, second);
        insertOnNewPage(cursor, QStringLiteral("B2"));
        document.defaultHeader()->setPlainText(QStringLiteral("Encabezado"));
    }

    static void insertOnNewPage(QTextCursor& cursor, const QString& text) {
        QTextBlockFormat format = cursor.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(format);
        cursor.insertText(text);
    }

    static unsigned variantOf(Shown shown) {
        return shown == Shown::SecondFirstPage ? terdoc::kHeaderFirst : terdoc::kHeaderDefault;
    }
    const QTextDocument* headerOf(Shown shown) const {
        return document.ownMargin(shown == Shown::First ? 0 : 1, kParaHeader, variantOf(shown));
    }

    ControlDocument document;
};

TEST_P(DocumentPages, PagesNumbersAndHeadersBySection) {
    const Case& c = GetParam();
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    for (const Shown own : c.secondHeaders)
        document.makeMargin(1, kParaHeader, variantOf(own))
            .setPlainText(QStringLiteral("Encabezado propio"));

    ASSERT_EQ(sectionsOf(document).size(), 2u);
    const std::unique_ptr<PageLayout> layout = makePageLayout(document);
    ASSERT_EQ(layout->pageCount(), static_cast<int>(c.pages.size()));
    for (int page = 0; page < layout->pageCount(); ++page) {
        SCOPED_TRACE(page);
        const PageSeen& seen = c.pages[static_cast<size_t>(page)];
        EXPECT_EQ(layout->pageNumber(page), seen.number);
        EXPECT_EQ(layout->sectionOfPage(page), seen.section);
        EXPECT_EQ(layout->margin(page, PageRegion::Header), headerOf(seen.header));
        EXPECT_EQ(layout->margin(page, PageRegion::Footer),
                  seen.footer ? document.defaultFooter() : nullptr);
    }
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    , DocumentPages,
    ::testing::Values(
        Case{"NumberingGoesOnAndTheFirstHeaderIsInherited",
             0,
             false,
             {},
             {{1, 0, Shown::First},
              {2, 0, Shown::First},
              {3, 1, Shown::First},
              {4, 1, Shown::First}}},
        Case{"NumberingRestartsUnderAHeaderOfItsOwn",
             1,
             false,
             {Shown::Second},
             {{1, 0, Shown::First},
              {2, 0, Shown::First},
              {1, 1, Shown::Second},
              {2, 1, Shown::Second}}},
        // A kind of page the section has no header for shows the one of the section before.
        Case{"AFirstPageHeaderOfItsOwnAndTheRestInherited",
             5,
             true,
             {Shown::SecondFirstPage},
             {{1, 0, Shown::First},
              {2, 0, Shown::First},
              {5, 1, Shown::SecondFirstPage, false},
              {6, 1, Shown::First}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace ter::testing
