#include "fixture.h"

#include "ter/spell_hook.h"
#include "testsupport/responder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace ter::testing {
namespace {

// Knows the words of a short list; suggests "casa" for anything else.
class ListSpeller : public TerSpeller {
public:
    bool isCorrect(const QString& word) override { return known.contains(word); }
    QStringList suggestions(const QString&) override { return {"casa"}; }
    void addToUserDictionary(const QString& word) override { known << word; }
    QStringList known{"la", "es", "grande"};
};

class Spelling : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        SetTerSpeller(&speller);
        type("la kasa es grande zzz");
    }
    void TearDown() override {
        SetTerSpeller(nullptr);
        TerTest::TearDown();
    }
    ListSpeller speller;
    testsupport::ScriptedResponder responder;
};

// The dialog's own buttons close it with these codes.
constexpr int kChange = 100, kAdd = 103;

TEST_F(Spelling, DialogChangesAddsAndReportsTheCounts) {
    responder.answerDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("cambiarA")->text(), "casa");
        return kChange;
    });
    responder.answerDialog([](QDialog&) { return kAdd; });
    responder.answerMessage(framework::IDOK);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_SPELL_CHECK));
    EXPECT_EQ(allText(), "la casa es grande zzz");
    EXPECT_TRUE(speller.known.contains("zzz"));
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.messages()[0].text,
              "Finalizó la revisión ortográfica\nPalabras Revisadas: 5, Palabras Incorrectas: 2");
    EXPECT_TRUE(responder.allAnswersUsed());
}

TEST_F(Spelling, CancelEndsWithoutASummary) {
    responder.answerDialog([](QDialog&) { return int(QDialog::Rejected); });
    ASSERT_TRUE(TerRunCommand(hwnd, ID_SPELL_CHECK));
    EXPECT_TRUE(responder.messages().empty());
    EXPECT_EQ(allText(), "la kasa es grande zzz");
}

TEST_F(Spelling, NothingToCheckInAnEmptyDocument) {
    TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
    TerDeleteSelection(hwnd, FALSE);
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_SPELL_CHECK), kCommandEnabled);
}

// Whether the first paragraph of the part being edited shows a misspelt word.
bool shownUnderlined(HWND hwnd) {
    QCoreApplication::processEvents();  // a newly attached highlighter runs when idle
    const QTextEdit* edit = TerWidget(hwnd)->findChild<QTextEdit*>();
    const auto formats = edit->document()->firstBlock().layout()->formats();
    return std::any_of(formats.begin(), formats.end(), [](const QTextLayout::FormatRange& range) {
        return range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline;
    });
}

TEST_F(Spelling, LiveUnderlineCoversTheBodyHeaderAndFooter) {
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, FALSE));
    type("kasa");  // written before the underline is turned on
    ASSERT_TRUE(TerRunCommand(hwnd, ID_SPELL_LIVE));
    EXPECT_TRUE(shownUnderlined(hwnd));
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, FALSE, FALSE));
    type("kasa");
    EXPECT_TRUE(shownUnderlined(hwnd));
    TerRunCommand(hwnd, ID_SPELL_LIVE);  // off again
    EXPECT_FALSE(shownUnderlined(hwnd));
    TerMoveToBoundary(hwnd, 0, BOUNDARY_START, FALSE);  // back to the body
    EXPECT_FALSE(shownUnderlined(hwnd));
    TerRunCommand(hwnd, ID_SPELL_LIVE);
    EXPECT_TRUE(shownUnderlined(hwnd));
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

int redPixels(const QImage& image, int top, int bottom) {
    int red = 0;
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.red() - std::max(pixel.green(), pixel.blue()) > 60;
        }
    return red;
}

// The page view underlines what the normal view does, in the body, header and footer of the page;
// the PDF of the same pages carries no underline.
TEST_F(Spelling, PageViewUnderlinesOnScreenOnly) {
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, FALSE));
    type("kasa");
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, FALSE, FALSE));
    type("kasa");
    TerMoveToBoundary(hwnd, 0, BOUNDARY_START, FALSE);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_SPELL_LIVE));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
    QWidget* view = shownPageView();
    // The page starts 12 pixels down; header text from 47, body from 94, footer up to 1009.
    const struct {
        int top, bottom;
        const char* where;
    } kBands[] = {
        {12 + 47, 12 + 94, "header"}, {12 + 94, 12 + 130, "body"}, {12 + 960, 12 + 1010, "footer"}};
    const QImage screen = view->grab().toImage();
    for (const auto& band : kBands)
        EXPECT_GT(redPixels(screen, band.top, band.bottom), 10) << band.where;

    QTemporaryDir dir;
    const QString pdf = dir.filePath("pagina.pdf");
    HPDF job = TerPdfBegin(pdf, "", "", "", "", "", "", "", 1);
    ASSERT_TRUE(TerPdfRender(hwnd, job, -1));
    ASSERT_TRUE(TerPdfEnd(job));
    QProcess render;
    render.start("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, dir.filePath("pagina")});
    ASSERT_TRUE(render.waitForFinished(10000));
    const QImage printed(dir.filePath("pagina.png"));
    ASSERT_FALSE(printed.isNull());
    EXPECT_EQ(redPixels(printed, 0, printed.height()), 0);
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

// A header that only some pages show (here the first page's) is underlined as the others are.
TEST_F(Spelling, PageViewUnderlinesAFirstPageHeader) {
    ASSERT_TRUE(loadRtf(hwnd, R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\sectd\titlepg)"
                              R"({\headerf \pard kasa\par}{\header \pard Normal\par})"
                              R"(\pard Uno\page Dos\par})"));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_SPELL_LIVE));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
    QWidget* view = shownPageView();
    EXPECT_GT(redPixels(view->grab().toImage(), 12 + 30, 12 + 100), 10);
}

}  // namespace
}  // namespace ter::testing
