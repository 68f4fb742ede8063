// The field search while the page header and footer are edited: the template engine switches the
// header and footer editing on, puts the caret at the start and walks every field of the body,
// the headers and the footers from there, doing at the caret all that it does in the body.
#include "fixture.h"

#include <QHash>

#include <cctype>
#include <string>
#include <vector>

namespace ter::testing {
namespace {

// Two sections; the first has a first page of its own. Fields in the body, the default header
// (three, one a conditional marker), the default footer, the first page's header and the second
// section's header.
constexpr const char* kTemplate =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}})"
    R"(\sectd\titlepg)"
    R"({\header \pard Fecha {\field{\*\fldinst DATAFIELD CMP:00000065}{\fldrslt <Fecha>}})"
    R"( Marca {\field{\*\fldinst DATAFIELD CND:0001INI}{\fldrslt <01:CONDICIONAL:Si>}})"
    R"( Cliente {\field{\*\fldinst DATAFIELD QNV:00000002}{\fldrslt <Cliente>}}\par})"
    R"({\footer \pard Pie {\field{\*\fldinst DATAFIELD QNV:00000003}{\fldrslt <Pie>}}\par})"
    R"({\headerf \pard Portada {\field{\*\fldinst DATAFIELD QNV:00000004}{\fldrslt <Portada>}}\par})"
    R"(\pard Uno {\field{\*\fldinst DATAFIELD QNV:00000001}{\fldrslt <Uno>}})"
    R"(\page Dos {\field{\*\fldinst DATAFIELD QNV:00000005}{\fldrslt <Dos>}}\sect)"
    R"(\sectd{\header \pard Anexo {\field{\*\fldinst DATAFIELD QNV:00000006}{\fldrslt <Anexo>}}\par})"
    R"(\pard Tres {\field{\*\fldinst DATAFIELD QNV:00000007}{\fldrslt <Tres>}}\par})";

// What each field resolves to; the conditional marker is removed and the walk starts again.
const QHash<QString, QString> kValues = {
    {"QNV:00000001", "ValorUno"},        {"QNV:00000005", "ValorDos"},
    {"CMP:00000065", "Lunes\r\nMartes"}, {"QNV:00000002", "ValorCliente"},
    {"QNV:00000003", "ValorPie"},        {"QNV:00000004", "ValorPortada"},
    {"QNV:00000006", "ValorAnexo"},      {"QNV:00000007", "ValorTres"},
};

// The groups {\<word> ...} of an RTF text, in order ("header" is not "headerf").
std::vector<std::string> groups(const QByteArray& rtf, const QByteArray& word) {
    std::vector<std::string> found;
    const QByteArray open = "{\\" + word;
    for (qsizetype at = rtf.indexOf(open); at >= 0; at = rtf.indexOf(open, at + 1)) {
        const qsizetype after = at + open.size();
        if (after < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[after]))) continue;
        int depth = 0;
        qsizetype end = at;
        for (; end < rtf.size(); ++end) {
            if (rtf[end] == '{') ++depth;
            if (rtf[end] == '}' && --depth == 0) break;
        }
        found.push_back(rtf.mid(at, end - at + 1).toStdString());
    }
    return found;
}

class MarginFields : public TerTest {
protected:
    void load(const QByteArray& rtf) { ASSERT_TRUE(loadRtf(hwnd, rtf)); }
    QByteArray saveRtf() { return testing::saveRtf(hwnd); }
    void startElaboration(bool headerFooter) {
        if (headerFooter) {
            ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, FALSE));
            ASSERT_TRUE(TerEditHeaderFooter(hwnd, FALSE, FALSE));
        }
        ASSERT_TRUE(TerMoveToBoundary(hwnd, 0, 0, FALSE));
    }
    void closeElaboration() {
        if (GetTerCommandState(hwnd, ID_EDIT_HDR_FTR)) TerRunCommand(hwnd, ID_EDIT_HDR_FTR);
        TerReformat(hwnd, TRUE);
        TerRepaint(hwnd, TRUE);
        TerMoveToBoundary(hwnd, 0, 0, FALSE);
        TerEndUpdate(hwnd);
    }
    // The template engine's walk: each field is read at the caret, selected by its extent and
    // replaced in one of the ways the engine has; the names met, in order, each with the section
    // the control says the caret is in.
    std::vector<std::string> walk() {
        std::vector<std::string> met;
        int mode = FIND_FIRST;
        while (TerFindField(hwnd, mode, "", 0, 0) && met.size() < 20) {
            mode = FIND_NEXT;
            const std::string name = fieldItem(kCurrentPosition, FIELD_NAME);
            const std::string text = fieldItem(kCurrentPosition, FIELD_TEXT);
            met.push_back(name + "@" + std::to_string(GetTerCurrentSection(hwnd)));
            TerRefreshCursor(hwnd, TRUE);
            long start = 0;
            int col = kAbsoluteColumn;
            EXPECT_TRUE(GetTerCursorPos(hwnd, &start, &col));
            const long end = start + long(name.size() + text.size()) + 2;
            EXPECT_TRUE(TerSelectRange(hwnd, start, kAbsoluteColumn, end, kAbsoluteColumn, FALSE));
            TerRepaint(hwnd, FALSE);
            EXPECT_EQ(selectedText(), text) << name;
            const QString value = kValues.value(QString::fromStdString(name));
            if (name.rfind("CND", 0) == 0) {
                EXPECT_TRUE(TerDeleteField(hwnd, TRUE));
                mode = FIND_FIRST;
            } else if (met.size() % 3 == 0) {
                EXPECT_TRUE(TerDeleteSelection(hwnd, FALSE));
                EXPECT_TRUE(TerInsertText(hwnd, value, FALSE));
            } else {
                if (met.size() % 3 == 1) SetTerCharStyle(hwnd, kStyleSensitive, TRUE, FALSE);
                EXPECT_TRUE(TerDeleteField(hwnd, TRUE));
                EXPECT_TRUE(TerInsertText(hwnd, value, FALSE));
            }
            TerReformat(hwnd, FALSE);
        }
        return met;
    }
};

TEST_F(MarginFields, TheWalkReplacesEveryFieldInItsOwnDocument) {
    const struct {
        const char* name;
        bool headerFooter;
        std::vector<std::string> met;
        int fieldsLeft;  // in the saved file
    } kCases[] = {
        {"con encabezado y pie",
         true,
         {"QNV:00000001@0", "QNV:00000005@0", "QNV:00000007@1", "CMP:00000065@0", "CND:0001INI@0",
          "QNV:00000002@0", "QNV:00000003@0", "QNV:00000004@0", "QNV:00000006@1"},
         0},
        {"solo el cuerpo", false, {"QNV:00000001@0", "QNV:00000005@0", "QNV:00000007@1"}, 6},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load(kTemplate);
        startElaboration(c.headerFooter);
        EXPECT_EQ(walk(), c.met);
        closeElaboration();
        EXPECT_EQ(GetTerCommandState(hwnd, ID_EDIT_HDR_FTR), 0);
        EXPECT_EQ(GetTerCursorAbsPos(hwnd), 0);
        EXPECT_EQ(allText(), "Uno ValorUno\r\nDos ValorDos\r\nTres ValorTres\r\n");

        const QByteArray rtf = saveRtf();
        EXPECT_EQ(rtf.count("DATAFIELD"), c.fieldsLeft) << rtf.constData();
        if (!c.headerFooter) continue;
        const std::vector<std::string> headers = groups(rtf, "header");
        ASSERT_EQ(headers.size(), 2u) << rtf.constData();
        for (const char* value : {"Lunes", "Martes", "Cliente ValorCliente"})
            EXPECT_NE(headers[0].find(value), std::string::npos) << headers[0];
        EXPECT_NE(headers[1].find("Anexo ValorAnexo"), std::string::npos) << headers[1];
        const std::vector<std::string> footers = groups(rtf, "footer");
        ASSERT_EQ(footers.size(), 1u);
        EXPECT_NE(footers[0].find("Pie ValorPie"), std::string::npos) << footers[0];
        const std::vector<std::string> first = groups(rtf, "headerf");
        ASSERT_EQ(first.size(), 1u);
        EXPECT_NE(first[0].find("Portada ValorPortada"), std::string::npos) << first[0];
    }
}

// A field that the walk writes back (as the deferred fields are) stays where it was, and the
// next search goes on from it into the documents after it.
TEST_F(MarginFields, AFieldWrittenBackInTheHeaderIsPassedOver) {
    load(kTemplate);
    startElaboration(true);
    std::vector<std::string> met;
    for (int mode = FIND_FIRST; TerFindField(hwnd, mode, "QNV:", 0, 0) && met.size() < 20;
         mode = FIND_NEXT) {
        const std::string name = fieldItem(kCurrentPosition, FIELD_NAME);
        met.push_back(name);
        ASSERT_TRUE(TerDeleteField(hwnd, FALSE));
        ASSERT_TRUE(TerInsertField(hwnd, QString::fromStdString(name), "<r1>", FALSE));
    }
    EXPECT_EQ(met, (std::vector<std::string>{"QNV:00000001", "QNV:00000005", "QNV:00000007",
                                             "QNV:00000002", "QNV:00000003", "QNV:00000004",
                                             "QNV:00000006"}));
    closeElaboration();
    const QByteArray rtf = saveRtf();
    EXPECT_EQ(rtf.count("<r1>"), 7) << rtf.constData();
    const std::vector<std::string> first = groups(rtf, "headerf");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].find("QNV:00000004"), std::string::npos) << first[0];
}

// The template check of a loaded file: a field that stands only in the header counts while the
// header and footer are edited, and the caret stays where it was.
TEST_F(MarginFields, DocumentInformationModeSeesTheHeaderWithoutMovingTheCaret) {
    load(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}})"
         R"({\header \pard {\field{\*\fldinst DATAFIELD QNV:00000002}{\fldrslt <Cliente>}}\par})"
         R"(\pard Texto\par})");
    ASSERT_TRUE(SetTerCursorAbsPos(hwnd, 3));
    EXPECT_FALSE(TerFindField(hwnd, FIND_DOC_INFO, "", 0, 0));
    startElaboration(true);
    ASSERT_TRUE(SetTerCursorAbsPos(hwnd, 3));
    EXPECT_TRUE(TerFindField(hwnd, FIND_DOC_INFO, "", 0, 0));
    EXPECT_FALSE(TerFindField(hwnd, FIND_DOC_INFO, "CND:", 0, 0));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 3);
    EXPECT_EQ(fieldItem(kCurrentPosition, FIELD_NAME), "");
    EXPECT_EQ(allText(), "Texto\r\n");  // still in the body
}

}  // namespace
}  // namespace ter::testing
