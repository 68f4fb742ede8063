#include "fixture.h"

#include "testsupport/responder.h"

#include <memory>

namespace ter::testing {
namespace {

// A second control that receives what the first one wrote.
class Transfer : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        other = CreateTerWindow(kTerClassName, kTerWindowStyle, nullptr, kFirstPaneId);
    }
    void TearDown() override {
        DestroyTerWindow(other);
        TerTest::TearDown();
    }
    std::string fieldOf(HWND window, long position, int item) {
        char buffer[2046] = {};
        GetTerFieldText(window, position, item, buffer, sizeof buffer);
        return buffer;
    }
    HWND other = nullptr;
};

TEST_F(Transfer, RtfRoundTripKeepsWhatTheEditorReliesOn) {
    type("Estimado ");
    ASSERT_TRUE(TerInsertField(hwnd, "QNV:0000002A", "<Nombre>", FALSE));
    SetTerCursorAbsPos(hwnd, 9 + 12 + 8 + 2);
    type(":\r\nTexto en negrita");
    TerSelectRange(hwnd, 1, 9, 1, 16, FALSE);
    SetTerCharStyle(hwnd, kStyleBold | kStyleSensitive, TRUE, FALSE);
    SetTerParaFmt(hwnd, kParaCentre, TRUE, FALSE);
    TerDeselect(hwnd, FALSE);
    TerInsertBookmark(hwnd, 0, 0, "_top");
    SetTerDocInfo(hwnd, INFO_AUTHOR, "Ana");
    SetTerDocInfo(hwnd, INFO_COMMENT, "[QNE]1");
    SetTerMargins(hwnd, kAllSections, 1701, 1701, 1417, 1417, 709, 709, FALSE);
    TerEditHeaderFooter(hwnd, TRUE, FALSE);
    type("Encabezado");
    TerRunCommand(hwnd, ID_EDIT_HDR_FTR);

    const QByteArray rtf = saveRtf(hwnd);
    ASSERT_TRUE(rtf.startsWith("{\\rtf"));
    ASSERT_TRUE(loadRtf(other, rtf));

    EXPECT_EQ(GetTerTextLength(other), GetTerTextLength(hwnd));
    EXPECT_EQ(fieldOf(other, 9, FIELD_NAME), "QNV:0000002A");
    EXPECT_EQ(fieldOf(other, 9 + 12 + 8 + 1, FIELD_TEXT), "<Nombre>");
    long line = 0;
    int col = 0;
    TerPosToLineCol(other, GetTerTextLength(other), &line, &col);
    EXPECT_EQ(line, 1);
    UINT style = 0;
    GetFontInfo(other, GetTerFontId(other, 1, 10), nullptr, nullptr, &style);
    EXPECT_EQ(style & (kStyleBold | kStyleSensitive), kStyleBold | kStyleSensitive);
    UINT flags = 0;
    TerGetParaInfo(other, 1, &flags);
    EXPECT_EQ(flags & kParaAlignMask, kParaCentre);
    char author[16] = {};
    GetTerDocInfo(other, INFO_AUTHOR, author, sizeof author);
    EXPECT_STREQ(author, "Ana");
    EXPECT_EQ(GetTerBookmark(other, -1), 1);
    int left = 0, header = 0;
    GetTerMargins(other, kAllSections, &left, nullptr, nullptr, nullptr, &header, nullptr);
    EXPECT_EQ(left, 1701);
    EXPECT_EQ(header, 709);
    TerEditHeaderFooter(other, TRUE, FALSE);
    TerSelectRange(other, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
    long length = 0;
    HGLOBAL text = GetTerSelectedText(other, &length);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), "Encabezado");
    GlobalUnlock(text);
    GlobalFree(text);
    TerRunCommand(other, ID_EDIT_HDR_FTR);
    // The writer's output is stable: what was read writes the same bytes.
    EXPECT_EQ(saveRtf(other), rtf);
    // And the writing left the control's own document as it was.
    EXPECT_EQ(GetTerTextLength(hwnd), GetTerTextLength(other));
    EXPECT_EQ(GetTerDocValue(hwnd, DOC_LINES), 2);
}

TEST_F(Transfer, NotRtfIsRefusedAndDamagedRtfIsReported) {
    type("queda");
    EXPECT_FALSE(loadRtf(hwnd, "no es rtf"));
    EXPECT_EQ(allText(), "queda");
    testsupport::ScriptedResponder responder;
    responder.answerMessage(framework::IDOK);
    EXPECT_TRUE(loadRtf(hwnd, "{\\rtf1\\ansi texto {\\b sin cerrar"));
    EXPECT_EQ(responder.messages().size(), 1u);
}

TEST_F(Transfer, TheDefaultFormatWritesRtfAndReadsWhatItIsGiven) {
    type("uno");
    const QByteArray rtf = saveRtf(hwnd);
    HGLOBAL block = GlobalAlloc(std::size_t(rtf.size()) + 1);
    memcpy(GlobalLock(block), rtf.constData(), std::size_t(rtf.size()));
    GlobalUnlock(block);
    ASSERT_TRUE(TerLoadFromMemory(other, block, long(rtf.size()), "", TRUE));
    GlobalFree(block);
    char first[4] = {};
    TerSelectRange(other, 0, kAbsoluteColumn, 3, kAbsoluteColumn, FALSE);
    long length = 0;
    HGLOBAL text = GetTerSelectedText(other, &length);
    ASSERT_NE(text, nullptr);
    memcpy(first, GlobalLock(text), 3);
    GlobalFree(text);
    EXPECT_STREQ(first, "uno");
    SetTerSaveFormat(hwnd, SAVE_DOCX);
    EXPECT_EQ(TerSaveToMemory(hwnd, &length), nullptr);  // DOCX is read only
}

}  // namespace
}  // namespace ter::testing
