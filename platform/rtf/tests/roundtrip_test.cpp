#include <gtest/gtest.h>

#include "corpus.h"
#include "describe.h"
#include "rtf/rtf.h"

namespace {

// Write, read back, compare the model, write again: the same bytes.
TEST(RtfRoundTrip, EveryElementOfTheModel) {
    for (const auto& entry : rtftest::corpus()) {
        SCOPED_TRACE(entry.name);
        terdoc::Document original;
        entry.build(original);
        const QByteArray first = rtf::write(original);
        terdoc::Document reread;
        const rtf::ReadResult result = rtf::read(first, reread);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(rtftest::describe(reread).toStdString(),
                  rtftest::describe(original).toStdString());
        EXPECT_EQ(rtf::write(reread).toStdString(), first.toStdString());
    }
}

}  // namespace
