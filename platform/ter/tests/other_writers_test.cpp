// Documents as other word processors write them: what they hold must reach the pages, the PDF and
// the RTF the control writes back.
#include "fixture.h"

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

}  // namespace
}  // namespace ter::testing
