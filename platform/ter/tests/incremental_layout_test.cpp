// Pages that follow an edit must be the pages a new layout of the edited document gives.

#include "fixture.h"

#include "operations.h"
#include "page_layout.h"
#include "section_headers.h"
#include "window.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>

namespace ter::testing {
namespace {

// Two sections of several pages each; the frame, when asked for, stands in the second.
QByteArray twoSections() {
    QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\paperw12240\paperh15840 )";
    for (int section = 0; section < 2; ++section) {
        if (section > 0) rtf += R"(\sect\sectd\pgwsxn16838\pghsxn11906\lndscpsxn )";
        for (int i = 0; i < 40; ++i)
            rtf += QByteArray(R"(\pard P)") + QByteArray::number(section * 100 + i) +
                   " con palabras bastantes para ocupar dos l\\'edneas de la p\\'e1gina, como "
                   "las de un informe corriente y moliente.\\par ";
    }
    return rtf + "}";
}

enum class Edit { Type, Enter, DeleteAcross, PasteParagraph, Picture, PageViewKeys };

struct Step {
    Edit edit;
    int section;
    int paragraph;  // of the section, from 0
};

struct Case {
    const char* name;
    bool frame;
    std::vector<Step> steps;
    bool follows;  // the pages follow the edits rather than being built again
};

class IncrementalLayout : public TerTest {
protected:
    void load(bool frame) {
        ASSERT_TRUE(loadRtf(hwnd, twoSections()));
        // A field in the second paragraph of the first section, for the paste.
        caretAt(0, 1, 3);
        ASSERT_TRUE(TerInsertField(hwnd, "QNV:00000001", "<Valor>", FALSE));
        if (frame) {
            caretAt(1, 3, 0);
            ASSERT_EQ(TerInsertFrame(hwnd, -1, -1, -1, -1, FALSE), 1);
            type("Recuadro");
            ASSERT_TRUE(SetTerFramePos(hwnd, 1, 720, 360, 2880, 1440));
        }
    }
    int positionOf(int section, int paragraph, int offset) {
        const int block = sectionsOf(*hwnd).at(section).firstBlock + paragraph;
        return hwnd->body()->findBlockByNumber(block).position() + offset;
    }
    void caretAt(int section, int paragraph, int offset) {
        QTextCursor cursor(hwnd->body());
        cursor.setPosition(positionOf(section, paragraph, offset));
        hwnd->setCursor(cursor);
    }
    void select(int from, int to) {
        QTextCursor cursor(hwnd->body());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        hwnd->setCursor(cursor);
    }
    void apply(const Step& step) {
        switch (step.edit) {
            case Edit::Type:
                caretAt(step.section, step.paragraph, 5);
                return type("palabra ");
            case Edit::Enter:
                caretAt(step.section, step.paragraph, 8);
                return type("\r\n");
            case Edit::DeleteAcross:
                select(positionOf(step.section, step.paragraph, 10),
                       positionOf(step.section, step.paragraph + 2, 10));
                ASSERT_TRUE(TerDeleteSelection(hwnd, FALSE));
                return;
            case Edit::PasteParagraph:
                select(positionOf(0, 1, 0), positionOf(0, 2, 0));
                ASSERT_TRUE(TerRunCommand(hwnd, ID_COPY));
                caretAt(step.section, step.paragraph, 0);
                // The paste itself: the command lays out the pages again after any command.
                hwnd->layout();
                ASSERT_TRUE(paste(*hwnd, false));
                return;
            case Edit::PageViewKeys: {
                caretAt(step.section, step.paragraph, 6);
                QWidget* view = pageView();
                for (const auto& [key, text] : {std::pair{Qt::Key_X, "x"},
                                                {Qt::Key_Return, "\r"},
                                                {Qt::Key_Backspace, ""},
                                                {Qt::Key_Y, "y"}}) {
                    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(text));
                    QCoreApplication::sendEvent(view, &event);
                }
                return;
            }
            case Edit::Picture: {
                const QString file = dir.filePath(QStringLiteral("imagen.png"));
                QImage image(40, 30, QImage::Format_RGB32);
                image.fill(Qt::blue);
                ASSERT_TRUE(image.save(file));
                caretAt(step.section, step.paragraph, 4);
                ASSERT_GT(TerInsertPictureFile(hwnd, file, 1, 0, FALSE), 0);
                return;
            }
        }
    }
    // What the pages say, from the layout as it stands and from a new one.
    void expectAsBuiltAgain(const PageLayout& kept) {
        const std::unique_ptr<PageLayout> fresh = makePageLayout(*hwnd);
        ASSERT_EQ(kept.pageCount(), fresh->pageCount());
        for (int page = 0; page < fresh->pageCount(); ++page) {
            EXPECT_EQ(kept.firstBlockOfPage(page), fresh->firstBlockOfPage(page)) << page;
            EXPECT_EQ(kept.pageNumber(page), fresh->pageNumber(page)) << page;
        }
        const int end = hwnd->body()->characterCount() - 1;
        for (int position = 0; position <= end; position += std::max(1, end / 40)) {
            int keptPage = -1, freshPage = -1;
            const QRectF keptCaret = kept.caretRect(position, &keptPage);
            EXPECT_EQ(keptCaret, fresh->caretRect(position, &freshPage)) << position;
            EXPECT_EQ(keptPage, freshPage) << position;
            EXPECT_EQ(kept.pageOfPosition(position), fresh->pageOfPosition(position)) << position;
        }
    }
    // Each word of the PDF with its page and place.
    QStringList pdfText(const QString& name) {
        QStringList words;
        for (const PdfWord& word : pdfWords(exportPdf(hwnd, dir.filePath(name))))
            words << QStringLiteral("%1 %2 %3,%4")
                         .arg(word.page)
                         .arg(word.text)
                         .arg(word.box.left())
                         .arg(word.box.top());
        return words;
    }
    QTemporaryDir dir;
};

const Case kCases[] = {
    {"TypingInTheFirstSection", false, {{Edit::Type, 0, 5}, {Edit::Type, 0, 5}}, true},
    {"TypingInTheSecondSection", false, {{Edit::Type, 1, 30}, {Edit::Type, 1, 2}}, true},
    {"DeletingAcrossParagraphs",
     false,
     {{Edit::DeleteAcross, 0, 20}, {Edit::DeleteAcross, 1, 4}},
     true},
    {"Enter", false, {{Edit::Enter, 0, 39}, {Edit::Enter, 1, 7}, {Edit::Enter, 0, 2}}, true},
    {"PastingAParagraphWithAField",
     false,
     {{Edit::PasteParagraph, 0, 10}, {Edit::PasteParagraph, 1, 20}},
     true},
    {"TheSectionWithoutAFrame",
     true,
     {{Edit::Type, 0, 5}, {Edit::Enter, 0, 12}, {Edit::DeleteAcross, 0, 30}},
     true},
    {"TheSectionWithAFrame", true, {{Edit::Type, 1, 5}, {Edit::Enter, 1, 12}}, false},
    {"KeysInThePageView", false, {{Edit::PageViewKeys, 0, 9}, {Edit::PageViewKeys, 1, 9}}, true},
    // Its image is a resource of the body that the copy does not have.
    {"APicture", false, {{Edit::Picture, 1, 3}}, false},
    {"FirstParagraphOfASection", false, {{Edit::Type, 1, 0}, {Edit::Enter, 0, 0}}, false},
};

TEST_F(IncrementalLayout, EditsGiveThePagesOfANewLayout) {
    // Shown, as the user has it: a scroll bar that comes and goes while a document is read in
    // must not hand the caret over in the middle of that edit.
    TerWidget(hwnd)->show();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        load(c.frame);
        for (const Step& step : c.steps) {
            hwnd->layout();
            apply(step);
            const PageLayout* kept = hwnd->builtLayout();
            EXPECT_EQ(kept != nullptr, c.follows);
            if (kept) expectAsBuiltAgain(*kept);
        }
        const auto followed = pdfText(QStringLiteral("gradual.pdf"));
        hwnd->invalidateLayout();
        EXPECT_EQ(followed, pdfText(QStringLiteral("nueva.pdf")));
    }
}

}  // namespace
}  // namespace ter::testing
