// The exact forms that other parts of the editor read back byte for byte.
#include <gtest/gtest.h>

#include <QTextCursor>

#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

using namespace terdoc;

namespace {

TEST(RtfForms, InformationGroupFollowsTheTablesWithOneBlankAfterEachWord) {
    Document doc;
    doc.setInfo(kInfoTitle, "Carta {1}");
    doc.setInfo(kInfoAuthor, "Ana");
    doc.setInfo(kInfoCompany, "Compañía");
    doc.setInfo(kInfoDocComment, "a\\b");
    doc.setInfo(kInfoComment, "<Plantilla:1:S>");
    const QByteArray rtf = rtf::write(doc);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\"));
    EXPECT_TRUE(
        rtf.contains("{\\colortbl;}{\\info{\\title Carta \\{1\\}}{\\author Ana}"
                     "{\\company Compa\\'f1\\'eda}{\\doccomm a\\\\b}"
                     "{\\comment <Plantilla:1:S>}}"))
        << rtf.toStdString();
    // The quick read of the "Nuevo" dialog looks for exactly this text.
    EXPECT_TRUE(rtf.contains("{\\comment <Plantilla:1:S>}"));
}

TEST(RtfForms, DataFieldIsWrittenAndReadInItsOwnForm) {
    Document doc;
    QTextCursor cursor(&doc.text());
    insertField(cursor, {FieldKind::Data, "QNV:0000001A", "<Cliente {x}>"});
    EXPECT_TRUE(rtf::write(doc).contains(
        "{\\field{\\*\\fldinst DATAFIELD QNV:0000001A}{\\fldrslt <Cliente \\{x\\}>}}"));

    Document read;
    ASSERT_TRUE(rtf::read("{\\rtf1\\ansi{\\field{\\*\\fldinst DATAFIELD CND:0001:INI}"
                          "{\\fldrslt <01:CONDICIONAL:\\'bfS\\'ed?>}}}",
                          read)
                    .ok);
    const auto field = fieldAt(read.text(), 0);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->kind, FieldKind::Data);
    EXPECT_EQ(field->name, "CND:0001:INI");
    EXPECT_EQ(field->text, "<01:CONDICIONAL:¿Sí?>");
}

TEST(RtfForms, EmptyDocumentReadsAndWrites) {
    Document doc;
    const QByteArray rtf = rtf::write(doc);
    Document read;
    ASSERT_TRUE(rtf::read(rtf, read).ok);
    EXPECT_TRUE(read.text().isEmpty());
    EXPECT_EQ(rtf::write(read), rtf);
}

}  // namespace
