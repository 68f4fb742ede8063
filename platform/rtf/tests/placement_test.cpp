// A control that keeps the page header and footer apart takes them out after reading and puts
// them back before writing; the file must come out as it went in.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "corpus.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/placement.h"
#include "terdoc/properties.h"

using namespace terdoc;

namespace {

TEST(Placement, HeaderAndFooterLeaveTheBodyAndComeBack) {
    Document original;
    for (const auto& entry : rtftest::corpus())
        if (std::string(entry.name) == "sections") entry.build(original);
    const QByteArray rtf = rtf::write(original);

    Document doc;
    ASSERT_TRUE(rtf::read(rtf, doc).ok);
    QTextDocument header, footer;
    extractPlacement(doc, kParaHeader, header);
    extractPlacement(doc, kParaFooter, footer);
    EXPECT_EQ(header.toPlainText(), QString("Encabezado ") + QChar(0xFFFC));
    EXPECT_EQ(footer.toPlainText(), "Pie de página");
    EXPECT_EQ(paragraphAttributes(header.begin().blockFormat()).alignment, kParaCentre);
    const QTextBlock first = doc.text().begin();
    EXPECT_EQ(first.text(), "Cuerpo de la primera sección");
    EXPECT_EQ(pageSetupOf(first.blockFormat()).marginLeft, 1000);

    insertPlacement(doc, kParaFooter, footer);
    insertPlacement(doc, kParaHeader, header);
    EXPECT_EQ(rtf::write(doc).toStdString(), rtf.toStdString());
}

}  // namespace
