#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/positions.h"
#include "terdoc/properties.h"

using namespace terdoc;

namespace {

// "ab" + field(QNV:0000001A, <Cliente>) + "c", then a second paragraph "d".
struct FieldDocument : ::testing::Test {
    Document doc;
    const Field field{FieldKind::Data, "QNV:0000001A", "<Cliente>"};
    void SetUp() override {
        QTextCursor cursor(&doc.text());
        cursor.insertText("ab");
        insertField(cursor, field);
        cursor.insertText("c");
        cursor.insertBlock();
        cursor.insertText("d");
    }
};

TEST_F(FieldDocument, FieldIsOneUnitWithItsParts) {
    EXPECT_EQ(doc.text().characterCount(), 7);  // a b F c | d + final paragraph end
    ASSERT_TRUE(fieldAt(doc.text(), 2));
    EXPECT_EQ(*fieldAt(doc.text(), 2), field);
    EXPECT_FALSE(fieldAt(doc.text(), 1));
    EXPECT_FALSE(fieldAt(doc.text(), 3));
}

TEST_F(FieldDocument, ControlPositionsCountNameAndTextPlusTwo) {
    const int width = 12 + 9 + 2;
    struct Case {
        int doc, control;
    };
    for (const Case c : {Case{0, 0}, {2, 2}, {3, 2 + width}, {4, 3 + width}, {5, 4 + width}})
        EXPECT_EQ(toControlPosition(doc.text(), c.doc), c.control) << c.doc;
    // Any position inside the field's extent is the field itself.
    for (const Case c : {Case{2, 2}, {2, 3}, {2, 1 + width}, {3, 2 + width}, {5, 4 + width}})
        EXPECT_EQ(toDocumentPosition(doc.text(), c.control), c.doc) << c.control;
    EXPECT_EQ(controlLength(doc.text()), 5 + width);
}

TEST_F(FieldDocument, DeletingTheFieldRemovesItWhole) {
    QTextCursor cursor(&doc.text());
    cursor.setPosition(2);
    cursor.deleteChar();
    EXPECT_EQ(doc.text().toPlainText(), "abc\nd");
}

TEST(Formats, StyleBitsOnAndOff) {
    QTextCharFormat f;
    setStyleBits(f, kStyleBold | kStyleProtected | kStyleSensitive, true);
    EXPECT_EQ(styleBits(f), kStyleBold | kStyleProtected | kStyleSensitive);
    setStyleBits(f, kStyleSensitive, false);
    EXPECT_EQ(styleBits(f), kStyleBold | kStyleProtected);
    setStyleBits(f, kStyleAll, false);
    EXPECT_EQ(styleBits(f), 0u);
}

TEST(Formats, ParagraphAttributesSurviveTheirFormat) {
    ParagraphAttributes a;
    a.alignment = kParaJustify;
    a.leftIndent = 720;
    a.firstIndent = -360;
    a.spaceAfter = 120;
    a.spacingPercent = 50;
    a.borders = kParaBorderTop | kParaBorderLeft;
    a.placement = kParaFooter;
    a.tabs = {{1440, TabKind::Right}, {2880, TabKind::Decimal}};
    a.pageBreakBefore = true;
    QTextBlockFormat f;
    setParagraphAttributes(f, a);
    EXPECT_EQ(paragraphAttributes(f), a);
    EXPECT_EQ(paragraphFlags(f), kParaJustify | kParaBorderTop | kParaBorderLeft | kParaFooter);
    EXPECT_DOUBLE_EQ(f.leftMargin(), 48);  // layout units follow the twips
}

TEST(Model, SectionsComeFromTheirFirstParagraph) {
    Document doc;
    QTextCursor cursor(&doc.text());
    cursor.insertText("uno");
    QTextBlockFormat second;
    second.setProperty(kSectionBreakProperty, true);
    PageSetup landscape;
    landscape.landscape = true;
    landscape.width = 15840;
    landscape.height = 12240;
    setPageSetup(second, landscape);
    cursor.insertBlock(second);
    cursor.insertText("dos");
    const auto sections = doc.sections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].setup, PageSetup{});
    EXPECT_EQ(sections[1].firstBlock, 1);
    EXPECT_EQ(sections[1].setup, landscape);
}

TEST(Model, BookmarksFollowEditsAndInfoKeepsItems) {
    Document doc;
    QTextCursor cursor(&doc.text());
    cursor.insertText("hola mundo");
    doc.addBookmark("b", 5, 10);
    cursor.setPosition(0);
    cursor.insertText(">> ");
    ASSERT_EQ(doc.bookmarks().size(), 1u);
    EXPECT_EQ(doc.bookmarks()[0].start, 8);
    EXPECT_EQ(doc.bookmarks()[0].end, 13);
    doc.setInfo(kInfoComment, "<Plantilla:1:S>");
    EXPECT_EQ(doc.info(kInfoComment), "<Plantilla:1:S>");
    doc.clear();
    EXPECT_TRUE(doc.info(kInfoComment).isEmpty());
    EXPECT_TRUE(doc.bookmarks().empty());
}

// The horizontal extent of what was drawn on a white image.
std::pair<int, int> inkColumns(const QImage& image) {
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                first = std::min(first, x), last = std::max(last, x);
    return {first, last};
}

// A field drawn at twelve points on images of one and of four times the screen's resolution,
// through the transform that maps layout units to the denser one. On the denser image it must
// cover four times the width: neither sized again for the image's own resolution, nor cut short.
TEST(FieldDrawing, KeepsItsSizeOnADenserDeviceWhole) {
    Document doc;
    doc.text().setDocumentMargin(0);
    doc.text().setTextWidth(400);
    QTextCursor cursor(&doc.text());
    QTextCharFormat base;
    base.setFontPointSize(12);
    cursor.setCharFormat(base);
    insertField(cursor, {FieldKind::Data, "QNV:1", "WWWWWWWW"});
    int widths[2] = {};
    for (int scale : {1, 4}) {
        QImage image(400 * scale, 60 * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(3780 * scale);
        image.setDotsPerMeterY(3780 * scale);
        QPainter painter(&image);
        painter.scale(scale, scale);
        doc.text().drawContents(&painter);
        painter.end();
        const auto [first, last] = inkColumns(image);
        ASSERT_GT(last, first) << scale;
        ASSERT_LT(last, image.width() - 1) << scale;
        widths[scale == 1 ? 0 : 1] = last - first;
    }
    EXPECT_NEAR(widths[1], 4.0 * widths[0], 0.1 * 4 * widths[0]);
}

}  // namespace
