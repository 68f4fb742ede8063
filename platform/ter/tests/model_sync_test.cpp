// The page header and footer and the page set-up as the document model keeps them for its file
// formats: marked paragraphs of the text and the first paragraph's set-up.

#include "fixture.h"

#include "model_sync.h"
#include "window.h"

#include "terdoc/formats.h"

#include <QTextBlock>

namespace ter::testing {
namespace {

using ModelSync = TerTest;

void appendParagraph(QTextDocument& text, const QString& content, unsigned placement) {
    QTextCursor end(&text);
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    QTextBlockFormat format = end.blockFormat();
    terdoc::ParagraphAttributes attributes = terdoc::paragraphAttributes(format);
    attributes.placement = placement;
    terdoc::setParagraphAttributes(format, attributes);
    end.setBlockFormat(format);
    end.insertText(content);
}

TEST_F(ModelSync, MarkedParagraphsBecomeHeaderAndFooterAndGoBack) {
    QTextDocument& text = *hwnd->body();
    QTextCursor(&text).insertText("Cuerpo");
    appendParagraph(text, "Encabezado", kParaHeader);
    appendParagraph(text, "Pie", kParaFooter);
    QTextCursor first(text.begin());
    QTextBlockFormat format = text.begin().blockFormat();
    terdoc::PageSetup setup;
    setup.width = 11906;
    setup.height = 16838;
    setup.marginLeft = 1134;
    terdoc::setPageSetup(format, setup);
    first.setBlockFormat(format);

    takeFromModel(*hwnd);
    EXPECT_EQ(text.toPlainText(), "Cuerpo");
    EXPECT_EQ(hwnd->header()->toPlainText(), "Encabezado");
    EXPECT_EQ(hwnd->footer()->toPlainText(), "Pie");
    int width = 0, height = 0, orientation = 0, left = 0;
    GetTerSectionPageSize(hwnd, 0, &width, &height, &orientation);
    GetTerMargins(hwnd, -2, &left, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(width, 11906);
    EXPECT_EQ(height, 16838);
    EXPECT_EQ(left, 1134);

    SetTerOrientation(hwnd, DMORIENT_LANDSCAPE, FALSE);
    bool landscapeInModel = false;
    const QString inModel = withControlInModel(*hwnd, [&] {
        landscapeInModel = terdoc::pageSetupOf(text.begin().blockFormat()).landscape;
        return text.toPlainText();
    });
    EXPECT_EQ(inModel, "Cuerpo\nEncabezado\nPie");
    EXPECT_TRUE(landscapeInModel);
    EXPECT_EQ(text.toPlainText(), "Cuerpo");
    EXPECT_EQ(terdoc::paragraphAttributes(text.lastBlock().blockFormat()).placement, 0u);
}

}  // namespace
}  // namespace ter::testing
