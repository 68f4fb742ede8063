// Tables in page headers and footers: letterheads put the logo and the office's name in one.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "describe.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"

using namespace terdoc;

namespace {

#define RTF_START R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}})"

struct MarginCase {
    const char* name;
    const char* rtf;
    QStringList placed;  // rtftest::placedOutline of the document read, by group
};

// The groups of a file may come in any order; the order inside each is what counts.
QStringList byGroup(QStringList items) {
    const auto group = [](const QString& item) { return item.section(QLatin1Char(' '), 0, 1); };
    std::stable_sort(items.begin(), items.end(),
                     [&](const QString& a, const QString& b) { return group(a) < group(b); });
    return items;
}

const MarginCase kMarginCases[] = {
    {"letterhead table and a line",
     RTF_START R"(\sectd{\header \trowd\cellx3000\cellx6000\pard\intbl Logo\cell Oficina\cell\row
\pard Linea\par}\pard Cuerpo\par})",
     {"0 h0 [Logo|Oficina] 3000,3000", "0 h0 Linea", "0 body Cuerpo"}},
    {"line, table, line",
     RTF_START R"(\sectd{\header \pard Arriba\par\trowd\cellx2000\pard\intbl Logo\cell\row
\pard Abajo\par}\pard Cuerpo\par})",
     {"0 h0 Arriba", "0 h0 [Logo] 2000", "0 h0 Abajo", "0 body Cuerpo"}},
    {"header and footer that are only a table",
     RTF_START R"(\sectd{\header \trowd\cellx3000\cellx6000\pard\intbl Logo\cell Oficina\cell\row}
{\footer \trowd\cellx4000\pard\intbl Pie\cell\row}\pard Cuerpo\par})",
     {"0 h0 [Logo|Oficina] 3000,3000", "0 f0 [Pie] 4000", "0 body Cuerpo"}},
    {"several rows",
     RTF_START R"(\sectd{\header \trowd\cellx1500\cellx6000\pard\intbl A1\cell B1\cell\row
\trowd\cellx1500\cellx6000\pard\intbl A2\cell B2\cell\row}\pard Cuerpo\par})",
     {"0 h0 [A1|B1/A2|B2] 1500,4500", "0 body Cuerpo"}},
    {"first-page and even pages",
     RTF_START R"(\facingp\sectd\titlepg{\headerr \pard Impar\par}{\headerl \trowd\cellx3000\pard\intbl Par\cell\row}
{\headerf \trowd\cellx3000\pard\intbl Primera\cell\row}
{\footerf \trowd\cellx2500\pard\intbl Pie primera\cell\row}\pard Cuerpo\par})",
     {"0 h0 Impar", "0 h1 [Par] 3000", "0 h2 [Primera] 3000", "0 f2 [Pie primera] 2500",
      "0 body Cuerpo"}},
    {"a second section's own header",
     RTF_START R"(\sectd{\header \pard Uno\par}\pard Primera\sect
\sectd{\header \trowd\cellx3000\cellx5000\pard\intbl Dos\cell Tres\cell\row}\pard Segunda\par})",
     {"0 h0 Uno", "0 body Primera", "1 h0 [Dos|Tres] 3000,2000", "1 body Segunda"}},
};

// Read, write, read again: each table stays in its header or footer, in its place among the
// paragraphs, with its cells' text and widths; the body gains nothing; a second write gives the
// same bytes.
TEST(RtfMarginTables, StayInTheirHeaderOrFooter) {
    for (const MarginCase& c : kMarginCases) {
        SCOPED_TRACE(c.name);
        Document read;
        ASSERT_TRUE(rtf::read(QByteArray(c.rtf), read).ok);
        EXPECT_EQ(byGroup(rtftest::placedOutline(read)), byGroup(c.placed));
        const QByteArray written = rtf::write(read);
        Document reread;
        ASSERT_TRUE(rtf::read(written, reread).ok);
        EXPECT_EQ(byGroup(rtftest::placedOutline(reread)), byGroup(c.placed))
            << written.toStdString();
        EXPECT_EQ(rtftest::describe(reread).toStdString(), rtftest::describe(read).toStdString());
        EXPECT_EQ(rtf::write(reread).toStdString(), written.toStdString());
    }
}

// The character formats that a header's group sets end with it: body text after it is written
// with its own.
TEST(RtfMarginTables, BodyFormatsAfterAHeaderAreWrittenAgain) {
    Document read;
    ASSERT_TRUE(rtf::read(QByteArray(RTF_START R"(\sectd{\header \trowd\cellx3000\pard\intbl
\b Logo\cell\row}\pard\b Cuerpo\par})"),
                          read)
                    .ok);
    Document reread;
    ASSERT_TRUE(rtf::read(rtf::write(read), reread).ok);
    QTextBlock body = reread.text().begin();
    while (body.isValid() && body.text() != "Cuerpo") body = body.next();
    ASSERT_TRUE(body.isValid());
    EXPECT_EQ(styleBits(body.begin().fragment().charFormat()), kStyleBold);
}

}  // namespace
