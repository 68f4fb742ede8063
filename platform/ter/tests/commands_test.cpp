#include "fixture.h"

#include "testsupport/responder.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include <set>

namespace ter::testing {
namespace {

using Commands = TerTest;

// The numbers that the editor sends to the control.
constexpr int kInventory[] = {610, 611, 612, 613, 625, 628, 629, 630, 631, 632, 633, 662, 638,
                              747, 643, 648, 649, 650, 651, 657, 658, 663, 772, 659, 785, 670,
                              676, 686, 710, 821, 677, 687, 695, 704, 696, 697, 701, 717, 719,
                              722, 778, 741, 744, 752, 776, 796, 800, 806, 819, 807, 820};

TEST_F(Commands, EveryNumberHasAnEnabledAndACheckRule) {
    EXPECT_EQ(std::set<int>(std::begin(kInventory), std::end(kInventory)).size(), 51u);
    for (int command : kInventory) {
        const int enabled = GetTerCommandEnable(hwnd, command);
        EXPECT_TRUE(enabled == kCommandEnabled || enabled == kCommandDisabled) << command;
        const int check = GetTerCommandCheck(hwnd, command);
        EXPECT_TRUE(check == 0 || check == kCommandChecked) << command;
        EXPECT_TRUE(SetTerCommandFlag(hwnd, command, TRUE)) << command;  // known to the control
    }
    EXPECT_EQ(GetTerCommandEnable(hwnd, 9999), kCommandDisabled);
    EXPECT_FALSE(TerRunCommand(hwnd, 9999));
    EXPECT_FALSE(SetTerCommandFlag(hwnd, 9999, FALSE));
}

TEST_F(Commands, EnabledStatesFollowTheText) {
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_COPY), kCommandEnabled);
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_SELECT_ALL), kCommandEnabled);
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_UNDO), kCommandEnabled);
    type("hola mundo");
    EXPECT_EQ(GetTerCommandEnable(hwnd, ID_UNDO), kCommandEnabled);
    EXPECT_EQ(GetTerCommandEnable(hwnd, ID_SELECT_ALL), kCommandEnabled);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_SELECT_ALL));
    EXPECT_EQ(GetTerCommandEnable(hwnd, ID_COPY), kCommandEnabled);
    EXPECT_EQ(GetTerCommandEnable(hwnd, ID_CUT), kCommandEnabled);
    SetTerReadOnly(hwnd, TRUE);
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_CUT), kCommandEnabled);
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_BOLD), kCommandEnabled);
    EXPECT_EQ(GetTerCommandEnable(hwnd, ID_COPY), kCommandEnabled);
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_INSERT_PICTURE), kCommandEnabled);
}

TEST_F(Commands, TogglesShowTheirCheckMark) {
    type("texto");
    TerRunCommand(hwnd, ID_SELECT_ALL);
    for (int command :
         {ID_BOLD, ID_UNDERLINE, ID_ITALIC, ID_STRIKE, ID_SENSITIVE, ID_PAGE_MODE, ID_SPELL_LIVE,
          ID_TRACK_CHANGES, ID_FOOTNOTE_VIEW, ID_ENDNOTE_VIEW, ID_EDIT_HDR_FTR, ID_SHOW_HIDDEN,
          ID_FIELD_NAMES, ID_WORD_WRAP, ID_SMART_QUOTES}) {
        EXPECT_EQ(GetTerCommandCheck(hwnd, command), 0) << command;
        ASSERT_TRUE(TerRunCommand(hwnd, command)) << command;
        EXPECT_EQ(GetTerCommandCheck(hwnd, command), kCommandChecked) << command;
        EXPECT_EQ(GetTerCommandState(hwnd, command), 1) << command;
        TerRunCommand(hwnd, command);
        EXPECT_EQ(GetTerCommandState(hwnd, command), 0) << command;
    }
}

TEST_F(Commands, WindowProcedureRunsOnlyEnabledCommands) {
    TerWindowProcType proc = GetTerClassWindowProc();
    ASSERT_NE(proc, nullptr);
    type("abc");
    EXPECT_EQ(proc(hwnd, WM_COMMAND, ID_COPY, 0), 0);  // nothing selected
    EXPECT_EQ(proc(hwnd, WM_COMMAND, ID_SELECT_ALL, 0), 1);
    EXPECT_EQ(proc(hwnd, WM_COMMAND, ID_BOLD, 0), 1);
    long line = 0;
    int col = 0;
    TerPosToLineCol(hwnd, 1, &line, &col);
    UINT style = 0;
    GetFontInfo(hwnd, GetTerFontId(hwnd, line, col), nullptr, nullptr, &style);
    EXPECT_EQ(style, kStyleBold);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_UNDO));
    GetFontInfo(hwnd, GetTerFontId(hwnd, line, col), nullptr, nullptr, &style);
    EXPECT_EQ(style, 0u);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_REDO));
}

TEST_F(Commands, CutAndPasteKeepFieldsWhole) {
    type("a");
    TerInsertField(hwnd, "QNV:00000001", "<V>", FALSE);
    SetTerCursorAbsPos(hwnd, 1 + 12 + 3 + 2);
    type("b");
    TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_COPY));
    TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PASTE));
    EXPECT_EQ(allText(), "a<V>ba<V>b");
    // Two fields, each one unit of its own.
    ASSERT_TRUE(TerFindField(hwnd, FIND_FIRST, "QNV:", 0, 0));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 1);
    ASSERT_TRUE(TerFindField(hwnd, FIND_NEXT, "QNV:", 0, 0));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 19 + 1);
}

// Paste is offered while the clipboard holds something to paste, asked again as it changes.
TEST_F(Commands, PasteIsOfferedAsTheClipboardChanges) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const std::pair<QString, bool> steps[] = {
        {"text/plain", true}, {"application/x-nada", false}, {"text/rtf", true}, {{}, false}};
    for (const auto& [mime, offered] : steps) {
        if (mime.isEmpty()) {
            clipboard->clear();
        } else {
            auto* data = new QMimeData;
            data->setData(mime, "x");
            clipboard->setMimeData(data);
        }
        EXPECT_EQ(GetTerCommandEnable(hwnd, ID_PASTE) == kCommandEnabled, offered)
            << mime.toStdString();
        EXPECT_EQ(GetTerCommandEnable(hwnd, ID_PASTE) == kCommandEnabled, offered)
            << mime.toStdString() << ", asked again";
    }
}

// What the clipboard offers, most faithful first: RTF (the control's own or another word
// processor's), then HTML, then plain text.
TEST_F(Commands, PasteTakesRtfBeforeHtmlAndText) {
    const QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}{\header \pard Cabecera\par})"
                           R"(\pard {\b ne}gra{\field{\*\fldinst DATAFIELD QNV:00000001})"
                           R"({\fldrslt <V>}}})";
    struct Case {
        std::vector<std::pair<QString, QByteArray>> offered;
        std::string pasted;
        bool boldAndField;
        const char* why;
    };
    const Case cases[] = {
        {{{"text/rtf", rtf}, {"text/html", "<b>html</b>"}, {"text/plain", "llano"}},
         "negra<V>",
         true,
         "RTF before HTML; its page header is not pasted"},
        {{{"application/rtf", rtf}, {"text/plain", "llano"}}, "negra<V>", true, "application/rtf"},
        {{{"text/rtf",
           R"({\rtf1\ansi{\header \trowd\cellx3000\pard\intbl Logo\cell\row})"
           R"(\pard {\b ne}gra{\field{\*\fldinst DATAFIELD QNV:00000001}{\fldrslt <V>}}})"}},
         "negra<V>",
         true,
         "nor its header's table"},
        {{{"text/rtf", "no es RTF"}, {"text/html", "<i>html</i>"}}, "html", false, "not RTF"},
        {{{"text/plain", "llano"}}, "llano", false, "plain text alone"},
    };
    for (const Case& c : cases) {
        TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
        TerDeleteSelection(hwnd, FALSE);
        auto* data = new QMimeData;
        for (const auto& [mime, bytes] : c.offered) data->setData(mime, bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        ASSERT_TRUE(TerRunCommand(hwnd, ID_PASTE)) << c.why;
        EXPECT_EQ(allText(), c.pasted) << c.why;
        UINT style = 0;
        GetFontInfo(hwnd, GetTerFontId(hwnd, 0, 0), nullptr, nullptr, &style);
        EXPECT_EQ(style == kStyleBold, c.boldAndField) << c.why;
        EXPECT_EQ(bool(TerFindField(hwnd, FIND_FIRST, "QNV:", 0, 0)), c.boldAndField) << c.why;
    }
}

// What the control copies reaches another editor through its RTF, fields and pictures included.
TEST_F(Commands, CopiedRtfCarriesFieldsToAnotherEditor) {
    QTemporaryDir dir;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.filePath("azul.png")));
    SetTerCharStyle(hwnd, kStyleItalic, TRUE, FALSE);
    type("a");
    TerInsertField(hwnd, "QNV:00000002", "<W>", FALSE);
    ASSERT_EQ(TerInsertPictureFile(hwnd, dir.filePath("azul.png"), TRUE, 0, FALSE), 1);
    TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_COPY));
    // Another program holds only what went through the clipboard, not this one's fragment.
    auto* data = new QMimeData;
    data->setData("text/rtf", QGuiApplication::clipboard()->mimeData()->data("text/rtf"));
    QGuiApplication::clipboard()->setMimeData(data);
    TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PASTE));
    EXPECT_EQ(allText(), "a<W>a<W>");
    RECT shown{};
    ASSERT_TRUE(GetTerPictureInfo(hwnd, 2, &shown));  // the pasted copy of the picture
    EXPECT_EQ(shown.right - shown.left, 40);
    ASSERT_TRUE(TerFindField(hwnd, FIND_FIRST, "QNV:", 0, 0));
    ASSERT_TRUE(TerFindField(hwnd, FIND_NEXT, "QNV:", 0, 0));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 2 * (1 + 1) + 12 + 3 + 2);  // a, picture, field, a, picture
    UINT style = 0;
    GetFontInfo(hwnd, GetTerFontId(hwnd, 0, 19), nullptr, nullptr, &style);
    EXPECT_EQ(style, kStyleItalic);
}

TEST_F(Commands, PasteSpecialAsksForTheFormat) {
    type("abc");
    TerRunCommand(hwnd, ID_SELECT_ALL);
    SetTerCharStyle(hwnd, kStyleBold, TRUE, FALSE);
    TerRunCommand(hwnd, ID_COPY);
    TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
    testsupport::ScriptedResponder responder;
    responder.answerDialog([](QDialog&) { return framework::IDCANCEL; });
    EXPECT_FALSE(TerRunCommand(hwnd, ID_PASTE_SPECIAL));
    EXPECT_EQ(allText(), "abc");
}

// The picture command asks for the file; a cancelled or unreadable choice inserts nothing and
// says so.
TEST_F(Commands, InsertPictureAsksForTheFile) {
    QTemporaryDir dir;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString file = dir.filePath("rojo.png");
    ASSERT_TRUE(image.save(file));
    testsupport::ScriptedResponder responder;
    const auto choose = [&](const QString& chosen) {
        responder.answerDialog([chosen](QDialog& dialog) {
            if (chosen.isEmpty()) return framework::IDCANCEL;
            static_cast<QFileDialog&>(dialog).selectFile(chosen);
            return framework::IDOK;
        });
    };
    choose(QString());
    EXPECT_FALSE(TerRunCommand(hwnd, ID_INSERT_PICTURE));
    choose(dir.filePath("no.png"));
    EXPECT_FALSE(TerRunCommand(hwnd, ID_INSERT_PICTURE));
    EXPECT_EQ(GetTerTextLength(hwnd), 0);
    choose(file);
    EXPECT_TRUE(TerRunCommand(hwnd, ID_INSERT_PICTURE));
    EXPECT_EQ(GetTerTextLength(hwnd), 1);
    EXPECT_TRUE(saveRtf(hwnd).contains("\\pict"));
    EXPECT_TRUE(responder.allAnswersUsed());
}

// Printing and preview draw the pages or fail; the in-table command only reports a state.
TEST_F(Commands, OutputCommandsDoTheirWorkOrFail) {
    type("uno");
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_BREAK));
    type("dos");
    ASSERT_TRUE(SetTerPrinter(hwnd, "impresora-que-no-existe", "", ""));
    EXPECT_FALSE(TerRunCommand(hwnd, ID_PRINT));
    EXPECT_FALSE(TerPrint(hwnd, TRUE));

    testsupport::ScriptedResponder responder;
    int previewPages = -1;
    responder.answerDialog([&](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        if (preview) {
            preview->updatePreview();
            previewPages = preview->pageCount();
        }
        return framework::IDCANCEL;
    });
    EXPECT_TRUE(TerRunCommand(hwnd, ID_PRINT_PREVIEW));
    EXPECT_EQ(responder.dialogClasses(), QStringList{"QPrintPreviewDialog"});
    EXPECT_EQ(previewPages, 2);

    ASSERT_EQ(TerInsertTable(hwnd, 2, 2, FALSE), 1);
    EXPECT_EQ(GetTerCommandEnable(hwnd, ID_IN_TABLE), kCommandEnabled);
    EXPECT_FALSE(TerRunCommand(hwnd, ID_IN_TABLE));
}

TEST_F(Commands, PageFieldsAndPageBreak) {
    type("uno");
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_BREAK));
    type("dos");
    EXPECT_EQ(TerGetPageCount(hwnd), 2);
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, FALSE));
    EXPECT_EQ(GetTerCommandState(hwnd, ID_EDIT_HDR_FTR), 1);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_NUMBER));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_EDIT_HDR_FTR));
    EXPECT_EQ(GetTerCommandState(hwnd, ID_EDIT_HDR_FTR), 0);
    EXPECT_EQ(allText(), "uno\r\ndos");
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

// The host's set-up at first display, in its order, each command only when enabled.
TEST_F(Commands, FirstDisplaySequenceEndsInTheBodyInPageLayout) {
    type("Documento");
    SetTerModified(hwnd, FALSE);
    auto run = [&](int command) {
        if (GetTerCommandEnable(hwnd, command) == kCommandEnabled) TerRunCommand(hwnd, command);
    };
    for (int command :
         {ID_WORD_WRAP, ID_PAGE_MODE, ID_SMART_QUOTES, ID_SHOW_HIDDEN, ID_FIELD_NAMES})
        run(command);
    ASSERT_NE(GetTerCommandCheck(hwnd, ID_TRACK_CHANGES), kCommandChecked);
    TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
    SetTerCharStyle(hwnd, kStyleProtected, FALSE, FALSE);
    TerDeselect(hwnd, FALSE);
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, TRUE));
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, FALSE, TRUE));
    ASSERT_TRUE(TerMoveToBoundary(hwnd, 0, 0, TRUE));
    EXPECT_EQ(GetTerCommandState(hwnd, ID_EDIT_HDR_FTR), 1);  // still on: the command turns it off
    run(ID_EDIT_HDR_FTR);
    run(ID_DOC_BEGIN);
    EXPECT_EQ(GetTerCommandState(hwnd, ID_EDIT_HDR_FTR), 0);
    EXPECT_EQ(GetTerCommandCheck(hwnd, ID_PAGE_MODE), kCommandChecked);
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 0);
    EXPECT_EQ(allText(), "Documento");
    EXPECT_EQ(TerGetPageCount(hwnd), 1);
}

}  // namespace
}  // namespace ter::testing
