// "Scripting.Dictionary" as scripts use it.

#include "script_fixture.h"

#include "oleaut/dispatch.h"
#include "script/dictionary.h"

namespace script::test {
namespace {

struct Case {
    const char* script;
    const char* expected;
};

const Case kCases[] = {
    {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"a\", 1\nd.Add \"b\", 2\n"
     "r = d.Count & d(\"b\") & d.Item(\"a\") & d.Exists(\"a\") & d.Exists(\"A\")",
     "String|221TrueFalse"},
    {"Set d = CreateObject(\"Scripting.Dictionary\")\nd(\"x\") = 1\nd(\"x\") = d(\"x\") + 1\n"
     "r = d(\"x\") & d.Count",
     "String|21"},
    {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add 1, \"n\"\nd.Add \"1\", \"s\"\n"
     "r = d(1) & d(\"1\") & d.Count",
     "String|ns2"},
    {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"b\", 2\nd.Add \"a\", 1\n"
     "For Each k In d\n r = r & k & d(k)\nNext\nr = r & Join(d.Keys, \"\") & Join(d.Items, \"\")",
     "String|b2a1ba21"},
    {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"a\", 1\nd.Add \"b\", 2\nd.Remove "
     "\"a\"\n"
     "r = d.Count & d.Exists(\"a\")\nd.RemoveAll\nr = r & d.Count",
     "String|1False0"},
    {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.CompareMode = vbTextCompare\nd.Add \"Ñu\", "
     "1\n"
     "r = d.Exists(\"ñU\")",
     "Boolean|True"},
    {"Set d = CreateObject(\"Scripting.Dictionary\")\nx = d(\"nada\")\nr = d.Count & IsEmpty(x)",
     "String|1True"},
    {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"a\", 1\nd.Key(\"a\") = \"z\"\n"
     "r = d(\"z\") & TypeName(d)",
     "String|1Dictionary"},
};

TEST_F(ScriptTest, DictionaryMembers) {
    for (const Case& c : kCases)
        EXPECT_EQ(result(QString::fromUtf8(c.script)), QString::fromUtf8(c.expected)) << c.script;
}

TEST_F(ScriptTest, DictionaryErrors) {
    EXPECT_EQ(failure(QStringLiteral("Set d = CreateObject(\"Scripting.Dictionary\")\n"
                                     "d.Add \"a\", 1\nd.Add \"a\", 2")),
              std::make_pair(457, 3));
    EXPECT_EQ(
        failure(QStringLiteral("Set d = CreateObject(\"Scripting.Dictionary\")\nd.Remove \"x\"")),
        std::make_pair(32811, 2));
}

}  // namespace
}  // namespace script::test

namespace script::test {
namespace {

TEST(ScriptNamedObject, IndexedAssignmentReachesTheDefaultMember) {
    ScriptControl control;
    control.setLanguage(QStringLiteral("VBScript"));
    const oleaut::DispatchPtr salida = createDictionary();
    control.AddObject(QStringLiteral("Salida"), salida, false);
    control.ExecuteStatement(
        QStringLiteral("Salida(\"k\") = 5\nSalida(\"k\") = Salida(\"k\") + 1"));
    EXPECT_EQ(
        oleaut::toI4(oleaut::invokeByName(*salida, QStringLiteral("Item"),
                                          oleaut::DISPATCH_PROPERTYGET, {oleaut::Variant("k")})),
        6);
}

}  // namespace
}  // namespace script::test
