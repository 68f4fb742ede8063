// The control as the editor creates it: by its program identifier, through the class registry,
// once the installation has registered its in-process server.

#include "com/creation.h"

#include "oleaut/convert.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using oleaut::Variant;

TEST(ScriptServer, CreatedByProgramIdentifierRunsStatements) {
    QProcess regsvr;
    regsvr.start(QStringLiteral(REGSVR_PATH), {QStringLiteral(SCRIPT_SERVER_PATH)});
    ASSERT_TRUE(regsvr.waitForFinished(10000));
    ASSERT_EQ(regsvr.exitCode(), 0) << regsvr.readAll().toStdString();

    oleaut::DispatchPtr control = com::CreateObject(QStringLiteral("ScriptControl"));
    ASSERT_TRUE(control);
    oleaut::invokeByName(*control, QStringLiteral("Language"), oleaut::DISPATCH_PROPERTYPUT,
                         {Variant("VBScript")});
    EXPECT_THROW(oleaut::invokeByName(*control, QStringLiteral("ExecuteStatement"),
                                      oleaut::DISPATCH_METHOD, {Variant("x = 1\r\nx = x / 0")}),
                 oleaut::AutomationError);
    const Variant error =
        oleaut::invokeByName(*control, QStringLiteral("Error"), oleaut::DISPATCH_PROPERTYGET);
    EXPECT_EQ(oleaut::invokeByName(*error.dispatch(), QStringLiteral("Number"),
                                   oleaut::DISPATCH_PROPERTYGET),
              Variant(std::int32_t(11)));
    EXPECT_EQ(oleaut::invokeByName(*error.dispatch(), QStringLiteral("Line"),
                                   oleaut::DISPATCH_PROPERTYGET),
              Variant(std::int32_t(2)));
}

}  // namespace
