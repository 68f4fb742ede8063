// Damaged and hostile input: the reader must neither crash nor hang, keep what it could read and
// say whether the input was sound. Run under QN_SANITIZE=ON to catch memory faults.
#include <gtest/gtest.h>

#include "rtf/rtf.h"
#include "terdoc/document.h"

namespace {

struct Case {
    const char* name;
    QByteArray rtf;
    bool ok;
    const char* text;  // what must be read, or nullptr when anything goes
};

QByteArray repeated(const char* text, int times) {
    return QByteArray(text).repeated(times);
}

std::vector<Case> cases() {
    return {
        {"not rtf", "hola", false, ""},
        {"empty", "", false, ""},
        {"a lone carriage return", "\r", false, ""},
        {"unclosed groups", "{\\rtf1 abc{\\b def", false, "abcdef"},
        {"extra closing braces", "{\\rtf1 abc}}}}", false, "abc"},
        {"deep nesting", "{\\rtf1 x" + repeated("{", 100000) + "y" + repeated("}", 100000) + "z}",
         false, "xz"},
        {"deep nesting left open", "{\\rtf1 x" + repeated("{\\b", 300000), false, "x"},
        {"negative bin", "{\\rtf1 a\\bin-5 b}", true, "ab"},
        {"huge bin", "{\\rtf1 a\\bin2147483647 bcd}", false, "a"},
        {"bin inside a picture", "{\\rtf1 {\\pict\\pngblip\\bin4 \x89PNG}z}", true, nullptr},
        {"truncated hex escape", "{\\rtf1 a\\'", false, nullptr},
        {"truncated control word", "{\\rtf1 a\\", false, nullptr},
        {"huge parameter", "{\\rtf1\\fs99999999999999999999 a\\li-99999999999 b}", true, "ab"},
        {"unknown destination", "{\\rtf1 a{\\*\\nada {\\b x}{\\pict 00}}b}", true, "ab"},
        {"unknown words", "{\\rtf1 a\\foo\\bar123 b}", true, "ab"},
        {"garbage", QByteArray("{\\rtf1 \x01\x02\xff\xfe\x00\x80 z}", 17), true, nullptr},
        {"cells without a table",
         "{\\rtf1 " + repeated("\\cell", 5000) + repeated("\\row", 100) + "}", true, nullptr},
        {"many cell definitions",
         "{\\rtf1\\trowd" + repeated("\\cellx100", 5000) + "\\intbl a\\cell\\row}", true, nullptr},
        {"merges out of range",
         "{\\rtf1\\trowd\\clvmrg\\clmrg\\cellx10\\clmgf\\clvmgf\\cellx20"
         "\\intbl a\\cell b\\cell\\row\\trowd\\clvmrg\\cellx5\\intbl c\\cell\\row}",
         true, nullptr},
        {"field without parts", "{\\rtf1{\\field}{\\field{\\fldrslt x}}{\\fldinst y}}", true, "x"},
        {"nested fields",
         "{\\rtf1" + repeated("{\\field{\\*\\fldinst HYPERLINK \"a\"}{\\fldrslt ", 60) + "t" +
             repeated("}}", 60) + "}",
         true, "t"},
        {"bookmark end without start", "{\\rtf1 a{\\*\\bkmkend x}b}", true, "ab"},
        {"picture without data", "{\\rtf1 a{\\pict\\pngblip\\picw-5\\picwgoal999999999}b}", true,
         "ab"},
        {"odd hexadecimal picture", "{\\rtf1{\\pict\\jpegblip\\picw1\\pich1 abc}}", true, nullptr},
        {"bad bitmap", "{\\rtf1{\\pict\\dibitmap0 28000000ffffffff}}", true, nullptr},
        {"header inside a field", "{\\rtf1{\\field{\\fldrslt{\\header h}}}x}", true, nullptr},
        {"surrogate halves", "{\\rtf1\\u-10179 a\\u-8704 b}", true, nullptr},
        {"unicode skip at end", "{\\rtf1\\uc5\\u65", false, nullptr},
        {"section words everywhere", "{\\rtf1\\sect\\sect{\\header\\sect x}\\sectd\\pgwsxn-1 y}",
         true, nullptr},
        {"font table without names", "{\\rtf1{\\fonttbl\\f0\\f1{\\f2}}\\f2 a}", true, "a"},
        {"colour index out of range", "{\\rtf1\\cf9999\\highlight-3 a}", true, "a"},
        {"footnote in a footnote", "{\\rtf1 a{\\footnote b{\\footnote c}}d}", true, nullptr},
    };
}

TEST(RtfMalformed, NeverCrashesAndReportsDamage) {
    for (const Case& c : cases()) {
        terdoc::Document doc;
        const rtf::ReadResult result = rtf::read(c.rtf, doc);
        EXPECT_EQ(result.ok, c.ok) << c.name;
        if (!result.ok) {
            EXPECT_FALSE(result.error.isEmpty()) << c.name;
        }
        if (c.text) {
            EXPECT_EQ(doc.text().toPlainText().remove(QChar(0xFFFC)), QString(c.text)) << c.name;
        }
        // Whatever was read can be written and read again.
        terdoc::Document again;
        EXPECT_TRUE(rtf::read(rtf::write(doc), again).ok) << c.name;
    }
}

}  // namespace
