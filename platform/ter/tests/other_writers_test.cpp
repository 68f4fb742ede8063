// Documents as other word processors write them: what they hold must reach the pages, the PDF and
// the RTF the control writes back.
#include "fixture.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace ter::testing {
namespace {

#define RTF_HEAD R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}})"

class OtherWriters : public TerTest {
protected:
    void load(const QByteArray& rtf) { ASSERT_TRUE(loadRtf(hwnd, rtf)); }
    QString pdfText() {
        const QString file = exportPdf(hwnd, dir.filePath(QStringLiteral("otro.pdf")));
        return runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).simplified();
    }
    // The PDF's words in order, however its columns are read.
    std::string pdfWords() {
        QStringList words = pdfText().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        words.sort();
        return words.join(QLatin1Char(' ')).toStdString();
    }
    QTemporaryDir dir;
};

// A section whose only paragraph is an empty list paragraph, as read and as written back.
TEST_F(OtherWriters, ASectionOfOneEmptyListParagraph) {
    load(RTF_HEAD R"({\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23)"
                  R"({\leveltext \'01\u8226 ?;}{\levelnumbers;}}\listid1}})"
                  R"({\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}})"
                  R"(\pard\ls1 Item\par\sect})");
    EXPECT_GE(TerGetPageCount(hwnd), 1);
    EXPECT_TRUE(pdfText().contains(QStringLiteral("Item")));
    load(saveRtf(hwnd));
    EXPECT_GE(TerGetPageCount(hwnd), 1);
    EXPECT_EQ(allText().find("Item"), 0u);
}

// Tables where a section opens and right after the header group reach the PDF, and the section
// break before a table survives a round trip.
TEST_F(OtherWriters, TablesAtTheStartOfASectionOrOfTheBody) {
    const struct {
        const char* rtf;
        const char* pdf;
        int sections;
    } kCases[] = {
        {RTF_HEAD R"(\pard A\par\sect\sectd\trowd\cellx3000\cellx6000\pard\intbl D1\cell D2\cell)"
                  R"(\row\pard D\par})",
         "A D D1 D2", 2},
        {RTF_HEAD R"({\header\pard Header\par}\trowd\cellx3000\cellx6000\pard\intbl Cell1\cell)"
                  R"( Cell2\cell\row\pard After\par})",
         "After Cell1 Cell2 Header", 1},
    };
    for (const auto& c : kCases) {
        load(c.rtf);
        EXPECT_EQ(pdfWords(), c.pdf) << c.rtf;
        EXPECT_EQ(GetTerDocValue(hwnd, 15), c.sections) << c.rtf;
        load(saveRtf(hwnd));
        EXPECT_EQ(pdfWords(), c.pdf) << c.rtf;
        EXPECT_EQ(GetTerDocValue(hwnd, 15), c.sections) << c.rtf;
    }
}

// How each section begins sets the pages, read from RTF and after the control's round trip; the
// reader makes no empty paragraph at a section break.
TEST_F(OtherWriters, SectionBreakKinds) {
    const struct {
        const char* kind;
        int pages;
    } kCases[] = {{"sbknone", 1}, {"sbkpage", 3}, {"sbkcol", 3}, {"sbkodd", 5}, {"sbkeven", 4}};
    for (const auto& c : kCases) {
        const QByteArray rtf =
            QStringLiteral(RTF_HEAD R"(\sectd\%1\pard One\par\sect)"
                                    R"(\sectd\%1\pard Two\par\sect\sectd\%1\pard Three\par})")
                .arg(QLatin1String(c.kind))
                .toLatin1();
        load(rtf);
        EXPECT_EQ(TerGetPageCount(hwnd), c.pages) << c.kind;
        EXPECT_EQ(GetTerDocValue(hwnd, 15), 3) << c.kind;
        EXPECT_EQ(allText(), "One\r\nTwo\r\nThree\r\n") << c.kind;
        const QByteArray saved = saveRtf(hwnd);
        EXPECT_EQ(saved.count(QByteArray("\\") + c.kind), c.kind == std::string("sbkpage") ? 0 : 3)
            << c.kind;
        load(saved);
        EXPECT_EQ(TerGetPageCount(hwnd), c.pages) << c.kind;
        EXPECT_EQ(allText(), "One\r\nTwo\r\nThree\r\n") << c.kind;
    }
}

// Fields the control does not work out keep their instruction; without a result they show what
// the instruction shows, and both go back into the RTF.
TEST_F(OtherWriters, FieldsWithoutAResult) {
    const struct {
        const char* field;
        const char* shown;
        const char* written;
    } kCases[] = {
        {R"({\field{\*\fldinst MACROBUTTON None Name}})", "Antes Name Despues",
         "MACROBUTTON None Name"},
        {R"({\field{\*\fldinst {MACROBUTTON  NoMacro "[Pulse aqui]"}}})",
         "Antes [Pulse aqui] Despues", "[Pulse aqui]"},
        {R"({\field{\*\fldinst MACROBUTTON None Nombre}{\fldrslt Otro}})", "Antes Otro Despues",
         "MACROBUTTON None Nombre"},
        {R"({\field{\*\fldinst AUTHOR}})", "Antes Despues", "AUTHOR"},
    };
    for (const auto& c : kCases) {
        load(QByteArray(RTF_HEAD R"(\pard Antes )") + c.field + " Despues\\par}");
        EXPECT_EQ(pdfText().toStdString(), c.shown) << c.field;
        const QByteArray saved = saveRtf(hwnd);
        EXPECT_TRUE(saved.contains(c.written)) << saved.constData();
        load(saved);
        EXPECT_EQ(pdfText().toStdString(), c.shown) << c.field;
        EXPECT_EQ(saveRtf(hwnd).toStdString(), saved.toStdString()) << c.field;
    }
}

// The PDF's text layer holds the document's letters, not the ligatures a font draws for them.
TEST_F(OtherWriters, PdfTextHasNoLigatures) {
    for (const char* face : {"Arial", "Times New Roman", "DejaVu Serif", "Liberation Serif"}) {
        load(QStringLiteral(R"({\rtf1\ansi\deff0{\fonttbl{\f0 %1;}}\pard\fs24 file office )"
                            R"(\b flow affine\b0\par})")
                 .arg(QLatin1String(face))
                 .toLatin1());
        EXPECT_EQ(pdfText().toStdString(), "file office flow affine") << face;
    }
}

// What sets the length of the pages as other word processors have it: a paragraph's space after
// and the next one's space before add up, a positive \sl is a least line height, and a document
// that opens with a table keeps its paper and margins.
TEST_F(OtherWriters, WhatSetsTheLengthOfThePages) {
    const auto pages = [&](const char* paragraph, const char* setup = "") {
        QByteArray rtf = QByteArray(RTF_HEAD) + setup;
        for (int i = 0; i < 60; ++i) rtf += QByteArray("\\pard") + paragraph + " Linea\\par";
        load(rtf + "}");
        return TerGetPageCount(hwnd);
    };
    EXPECT_EQ(pages(R"(\sb600\sa600)"), pages(R"(\sa1200)"));
    EXPECT_GT(pages(R"(\sb600\sa600)"), pages(R"(\sa600)"));
    EXPECT_EQ(pages(R"(\fs48\sl240\slmult0)"), pages(R"(\fs48)"));
    EXPECT_LT(pages(R"(\fs48\sl-240\slmult0)"), pages(R"(\fs48)"));
    // After the control's own round trip, too.
    const int summed = pages(R"(\sb600\sa600\fs48\sl240\slmult0)");
    load(saveRtf(hwnd));
    EXPECT_EQ(TerGetPageCount(hwnd), summed);

    load(RTF_HEAD R"(\paperw11906\paperh16838\margl1134\margr567\sectd\trowd\cellx3000)"
                  R"(\pard\intbl Celda\cell\row\pard Fin\par})");
    for (int round = 0; round < 2; ++round) {
        int width = 0, height = 0, orientation = 0, left = 0, right = 0, top = 0, bottom = 0;
        ASSERT_TRUE(GetTerSectionPageSize(hwnd, 0, &width, &height, &orientation));
        ASSERT_TRUE(GetTerMargins(hwnd, 0, &left, &right, &top, &bottom, nullptr, nullptr));
        EXPECT_EQ(std::vector<int>({width, height, left, right}),
                  std::vector<int>({11906, 16838, 1134, 567}));
        load(saveRtf(hwnd));
    }
}

// A border side followed by \brdrnone has no border.
TEST_F(OtherWriters, BorderSidesWithoutABorder) {
    load(RTF_HEAD R"(\pard\brdrt\brdrnone\brdrl\brdrs\brdrw75\brdrb\brdrnone Texto\par})");
    UINT flags = 0;
    ASSERT_TRUE(TerGetParaInfo4(hwnd, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                &flags, nullptr));
    EXPECT_EQ(flags & kParaBorderAll, unsigned(kParaBorderLeft));
}

// Borders with a style and no width, as other writers leave a hairline, show a line one pixel
// (0.75 pt) thick; a side the table leaves without a border shows none. Counted down a column of
// the page that only the borders cross, as read and as written back.
TEST_F(OtherWriters, BordersWithoutAWidthShow) {
    const struct {
        const char* name;
        const char* rtf;
        int lines;
    } kCases[] = {
        {"cell, style only", R"(\trowd\clbrdrb\brdrs\cellx3000\pard\intbl\cell\row)", 1},
        {"cell, width before the style",
         R"(\trowd\clbrdrt\brdrw15\brdrs\clbrdrb\brdrs\cellx3000\pard\intbl\cell\row)", 2},
        {"cell side as the table has it", R"(\trowd\clbrdrb\brdrtbl\cellx3000\pard\intbl\cell\row)",
         0},
        {"cell side with no border", R"(\trowd\clbrdrb\brdrnil\cellx3000\pard\intbl\cell\row)", 0},
        {"paragraph, style only", R"(\pard\brdrb\brdrs Y\par)", 1},
        {"an empty paragraph as a rule", R"(\pard\brdrb\brdrs\par)", 1},
        {"a rule right after a table",
         R"(\trowd\cellx3000\pard\intbl\cell\row\pard\brdrb\brdrs\par)", 1},
    };
    // The dark pixels down the column, and the runs of them (the lines crossed).
    const auto column = [this](int* lines) {
        const QString file = exportPdf(hwnd, dir.filePath(QStringLiteral("bordes.pdf")));
        const QString prefix = dir.filePath(QStringLiteral("bordes"));
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-singlefile"),
                 QStringLiteral("-png"), file, prefix});
        const QImage page(prefix + QStringLiteral(".png"));
        int dark = 0;
        *lines = 0;
        bool before = false;
        for (int y = 0; y < page.height(); ++y) {
            const bool on = qGray(page.pixel(150, y)) < 160;
            dark += on;
            *lines += on && !before;
            before = on;
        }
        return dark;
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load(QByteArray(RTF_HEAD) + c.rtf + R"(\pard Z\par})");
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round ? "written back" : "as read");
            int lines = 0;
            const int dark = column(&lines);
            EXPECT_EQ(lines, c.lines);
            EXPECT_LE(dark, 2 * c.lines) << "thicker than a hairline";
            load(saveRtf(hwnd));
        }
    }
}

// A table in a cell reaches the PDF and the RTF written back.
TEST_F(OtherWriters, NestedTables) {
    load(RTF_HEAD R"(\trowd\cellx4000\cellx8000\pard\intbl\itap1 Fuera\par)"
                  R"(\pard\intbl\itap2 D1\nestcell D2\nestcell{\*\nesttableprops\trowd\cellx1500)"
                  R"(\cellx3000\nestrow}{\nonesttables\par}\pard\intbl\itap1 \cell Otra\cell\row)"
                  R"(\pard Fin\par})");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(pdfWords(), "D1 D2 Fin Fuera Otra");
        const QByteArray saved = saveRtf(hwnd);
        EXPECT_EQ(saved.count("\\nestcell"), 2) << saved.constData();
        load(saved);
    }
}

// A text box and a floating picture become frames placed as their shapes say (from the margins
// here), with their text or picture, in the PDF and after a round trip.
TEST_F(OtherWriters, ShapesBecomePlacedFrames) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    load(QByteArray(RTF_HEAD) +
         R"(\margl1800\margt1440\pard Antes del recuadro\par)"
         R"({\shp{\*\shpinst\shpleft2880\shptop720\shpright5760\shpbottom2160\shpbxmargin)"
         R"(\shpbymargin{\sp{\sn shapeType}{\sv 202}}{\sp{\sn fFilled}{\sv 0}})"
         R"({\shptxt \pard Recuadro\par}}{\shprslt Otra cosa}})"
         R"(\pard Despues {\shp{\*\shpinst\shpleft0\shptop4320\shpright1440\shpbottom5760)"
         R"({\sp{\sn pib}{\sv {\pict\pngblip\picw4\pich4\picwgoal1440\pichgoal1440 )" +
         png.toHex() + R"(}}}}}\par})");
    for (int round = 0; round < 2; ++round) {
        int x = 0, y = 0, width = 0, height = 0;
        ASSERT_TRUE(GetTerFramePos(hwnd, 1, &x, &y, &width, &height)) << round;
        EXPECT_EQ(std::vector<int>({x, y, width, height}),
                  std::vector<int>({2880, 720, 2880, 1440}));
        ASSERT_TRUE(GetTerFramePos(hwnd, 2, &x, &y, &width, &height)) << round;
        EXPECT_EQ(std::vector<int>({x, y, width, height}), std::vector<int>({0, 4320, 1440, 1440}));
        EXPECT_EQ(pdfWords(), "Antes Despues Recuadro del recuadro");
        QPointF corner;
        for (const PdfWord& word : testing::pdfWords(dir.filePath(QStringLiteral("otro.pdf"))))
            if (word.text == QStringLiteral("Recuadro")) corner = word.box.topLeft();
        EXPECT_NEAR(corner.x(), (1800 + 2880) / 20.0, 3);  // twips to points
        EXPECT_NEAR(corner.y(), (1440 + 720) / 20.0, 6);
        const QByteArray saved = saveRtf(hwnd);
        EXPECT_TRUE(saved.contains("\\pngblip")) << round;
        load(saved);
    }
}

}  // namespace
}  // namespace ter::testing
