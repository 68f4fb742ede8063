// The contracts of the variable scripts with their hosts: the editor adds its document object
// as "QNEditor" with its members as global names; the variables program's test adds its object
// as "QnEditor" without them. Both reach the control through its dispatch interface.

#include "script_fixture.h"

#include <QMap>

#include <chrono>
#include <thread>

namespace script::test {
namespace {

using oleaut::DispatchPtr;
using oleaut::Variant;

// The members of the editor's automation object that scripts use, with its dispatch ids.
class EditorObject : public oleaut::IDispatch {
public:
    QMap<QString, QString> variables;
    QString conexion = QStringLiteral("DSN=QNVars");

    oleaut::DISPID GetIDsOfNames(const QString& name) override {
        static const QMap<QString, oleaut::DISPID> ids = {
            {QStringLiteral("VARIABLE"), 20},
            {QStringLiteral("PONERVALORVARIABLE"), 13},
            {QStringLiteral("CONEXION"), 1}};
        return ids.value(name.toUpper(), oleaut::DISPID_UNKNOWN);
    }
    Variant Invoke(oleaut::DISPID id, WORD flags, const std::vector<Variant>& args) override {
        switch (id) {
            case 20:
                if (args.size() != 1) throw oleaut::AutomationError(oleaut::DISP_E_BADPARAMCOUNT);
                return Variant(variables.value(oleaut::toBstr(args[0]).trimmed()));
            case 13: {
                if (args.size() != 2) throw oleaut::AutomationError(oleaut::DISP_E_BADPARAMCOUNT);
                QString value = oleaut::toBstr(args[1]);
                while (value.endsWith(QLatin1Char(' '))) value.chop(1);
                variables[oleaut::toBstr(args[0]).trimmed()] = value;
                return Variant(std::int16_t(0));
            }
            case 1:
                if (flags & oleaut::DISPATCH_PROPERTYPUT) {
                    conexion = oleaut::toBstr(args.at(0));
                    return Variant();
                }
                return Variant(conexion);
            default:
                throw oleaut::AutomationError(oleaut::DISP_E_MEMBERNOTFOUND);
        }
    }
};

class HostContract : public ::testing::Test {
protected:
    void SetUp() override {
        oleaut::setRegionalSettings(oleaut::regionalSettingsFor(QStringLiteral("es_CR.UTF-8")));
        editor = std::make_shared<EditorObject>();
        control = createScriptControl();
    }
    void TearDown() override { oleaut::resetRegionalSettings(); }

    Variant call(oleaut::DISPID id, WORD flags, std::vector<Variant> args = {}) {
        return control->Invoke(id, flags, args);
    }
    // What the editor does for one variable: language, object, statement; the error when it
    // fails. Answers true when the statement ran without error.
    bool run(const QString& name, bool globalMembers, const QString& script) {
        call(kDispLanguage, oleaut::DISPATCH_PROPERTYPUT, {Variant("VBScript")});
        call(kDispAddObject, oleaut::DISPATCH_METHOD,
             {Variant(name), Variant(DispatchPtr(editor)), Variant::fromBool(globalMembers)});
        try {
            call(kDispExecuteStatement, oleaut::DISPATCH_METHOD, {Variant(script)});
            return true;
        } catch (const oleaut::AutomationError&) {
            return false;
        }
    }
    Variant errorMember(oleaut::DISPID id) {
        const Variant error = call(kDispError, oleaut::DISPATCH_PROPERTYGET);
        return error.dispatch()->Invoke(id, oleaut::DISPATCH_PROPERTYGET, {});
    }

    std::shared_ptr<EditorObject> editor;
    DispatchPtr control;
};

TEST_F(HostContract, EditorObjectMembersAreGlobalNamesInAnyCase) {
    editor->variables[QStringLiteral("CLIENTE")] = QStringLiteral("Ana");
    ASSERT_TRUE(run(QStringLiteral("QNEditor"), true,
                    QStringLiteral("x = Variable(\"CLIENTE\")\r\n"
                                   "PonerValorVariable \"SALUDO\", \"Hola \" & x & \"   \"\r\n"
                                   "qneditor.PonerValorVariable \"OTRA\", QnEditor.Conexion\r\n"
                                   "QNEditor.Conexion = \"DSN=Otra\"")));
    EXPECT_EQ(editor->variables.value(QStringLiteral("SALUDO")), QStringLiteral("Hola Ana"));
    EXPECT_EQ(editor->variables.value(QStringLiteral("OTRA")), QStringLiteral("DSN=QNVars"));
    EXPECT_EQ(editor->conexion, QStringLiteral("DSN=Otra"));
}

TEST_F(HostContract, ErrorAfterTheValueWasSetIsReported) {
    EXPECT_FALSE(run(QStringLiteral("QNEditor"), true,
                     QStringLiteral("PonerValorVariable \"TOTAL\", 15\r\n"
                                    "x = 1\r\n"
                                    "x = x / 0\r\n")));
    EXPECT_EQ(editor->variables.value(QStringLiteral("TOTAL")), QStringLiteral("15"));
    EXPECT_EQ(errorMember(kDispNumber), Variant(std::int32_t(11)));
    EXPECT_EQ(errorMember(kDispDescription), Variant("División por cero"));
    EXPECT_EQ(errorMember(kDispLine), Variant(std::int32_t(3)));
}

TEST_F(HostContract, RunawayLoopEndsAfterTheTimeout) {
    EXPECT_EQ(call(kDispTimeout, oleaut::DISPATCH_PROPERTYGET), Variant(std::int32_t(10000)));
    call(kDispTimeout, oleaut::DISPATCH_PROPERTYPUT, {Variant(std::int32_t(250))});
    EXPECT_FALSE(run(QStringLiteral("QNEditor"), true,
                     QStringLiteral("PonerValorVariable \"V\", \"1\"\r\nDo While True\r\nLoop")));
    EXPECT_EQ(errorMember(kDispNumber), Variant(static_cast<std::int32_t>(0x80004004u)));
    EXPECT_EQ(errorMember(kDispLine), Variant(std::int32_t(2)));
}

TEST_F(HostContract, TimeTheHostSpendsAskingTheUserIsNotTheScripts) {
    // A member that keeps the host busy, as a question to the user does.
    class Slow : public HostObject {
    public:
        Variant Invoke(oleaut::DISPID id, WORD flags, const std::vector<Variant>& args) override {
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            return HostObject::Invoke(id, flags, args);
        }
    };
    auto slow = std::make_shared<Slow>();
    call(kDispLanguage, oleaut::DISPATCH_PROPERTYPUT, {Variant("VBScript")});
    call(kDispTimeout, oleaut::DISPATCH_PROPERTYPUT, {Variant(std::int32_t(400))});
    call(kDispAddObject, oleaut::DISPATCH_METHOD, {Variant("Lento"), Variant(DispatchPtr(slow))});
    call(kDispAddObject, oleaut::DISPATCH_METHOD,
         {Variant("Rapido"), Variant(DispatchPtr(std::make_shared<HostObject>()))});
    call(kDispExecuteStatement, oleaut::DISPATCH_METHOD,
         {Variant("Lento.Poner 1\r\nLento.Poner 2\r\nFor i = 1 To 1000 : x = x + i : Next")});
    EXPECT_EQ(slow->last, Variant(std::int16_t(2)));
    // A loop of quick calls is still the script's time.
    EXPECT_THROW(call(kDispExecuteStatement, oleaut::DISPATCH_METHOD,
                      {Variant("Do\r\n  Rapido.Poner 1\r\nLoop")}),
                 oleaut::AutomationError);
}

TEST_F(HostContract, TestObjectWithoutGlobalMembers) {
    editor->variables[QStringLiteral("A")] = QStringLiteral("uno");
    ASSERT_TRUE(run(QStringLiteral("QnEditor"), false,
                    QStringLiteral("QNEDITOR.PonerValorVariable \"B\", qneditor.Variable(\"A\")")));
    EXPECT_EQ(editor->variables.value(QStringLiteral("B")), QStringLiteral("uno"));

    control = createScriptControl();
    EXPECT_FALSE(
        run(QStringLiteral("QnEditor"), false,
            QStringLiteral("x = 1\r\n\r\nQnEditor.PonerValorVariable \"B\", Variable(\"A\")")));
    EXPECT_EQ(errorMember(kDispNumber), Variant(std::int32_t(13)));
    EXPECT_EQ(errorMember(kDispDescription), Variant("No coinciden los tipos: 'Variable'"));
    EXPECT_EQ(errorMember(kDispLine), Variant(std::int32_t(3)));
}

TEST_F(HostContract, HostFailingOutsideTheConventionsIsAScriptError) {
    class Broken : public HostObject {
    public:
        Variant Invoke(oleaut::DISPID, WORD, const std::vector<Variant>&) override {
            throw std::runtime_error("roto");
        }
    };
    control = createScriptControl();
    call(kDispLanguage, oleaut::DISPATCH_PROPERTYPUT, {Variant("VBScript")});
    call(kDispAddObject, oleaut::DISPATCH_METHOD,
         {Variant("Roto"), Variant(DispatchPtr(std::make_shared<Broken>()))});
    EXPECT_THROW(
        call(kDispExecuteStatement, oleaut::DISPATCH_METHOD, {Variant("x = 1\r\nRoto.Poner 1")}),
        oleaut::AutomationError);
    EXPECT_EQ(errorMember(kDispNumber), Variant(static_cast<std::int32_t>(oleaut::E_FAIL)));
    EXPECT_EQ(errorMember(kDispLine), Variant(std::int32_t(2)));
}

TEST_F(HostContract, SkeletonThatOnlyDefinesAFunctionRunsNothing) {
    ASSERT_TRUE(
        run(QStringLiteral("QnEditor"), false,
            QStringLiteral("Function Calcular()\r\n  Calcular = 1 / 0\r\nEnd Function\r\n")));
    EXPECT_TRUE(editor->variables.isEmpty());
}

TEST_F(HostContract, LanguageAndObjectsAreChecked) {
    EXPECT_THROW(call(kDispLanguage, oleaut::DISPATCH_PROPERTYPUT, {Variant("JScript")}),
                 oleaut::AutomationError);
    // Without a language there is no engine to add objects to.
    EXPECT_THROW(call(kDispAddObject, oleaut::DISPATCH_METHOD,
                      {Variant("QNEditor"), Variant(DispatchPtr(editor))}),
                 oleaut::AutomationError);
    call(kDispLanguage, oleaut::DISPATCH_PROPERTYPUT, {Variant("vbscript")});
    EXPECT_EQ(call(kDispLanguage, oleaut::DISPATCH_PROPERTYGET), Variant("VBScript"));
    call(kDispAddObject, oleaut::DISPATCH_METHOD,
         {Variant("QNEditor"), Variant(DispatchPtr(editor))});
    EXPECT_THROW(call(kDispAddObject, oleaut::DISPATCH_METHOD,
                      {Variant("qneditor"), Variant(DispatchPtr(editor))}),
                 oleaut::AutomationError);
}

TEST_F(HostContract, CreateObjectUsesTheInstalledFactory) {
    auto made = std::make_shared<HostObject>();
    setObjectFactory([made](const QString& progId) -> DispatchPtr {
        return progId == QLatin1String("Radidar.ToString") ? made : nullptr;
    });
    EXPECT_TRUE(run(QStringLiteral("QNEditor"), true,
                    QStringLiteral("Set o = CreateObject(\"Radidar.ToString\")\r\no.Poner 7")));
    EXPECT_EQ(made->last, Variant(std::int16_t(7)));
    EXPECT_FALSE(run(QStringLiteral("QNEditor2"), true,
                     QStringLiteral("Set o = CreateObject(\"ADODB.Nada\")")));
    EXPECT_EQ(errorMember(kDispNumber), Variant(std::int32_t(429)));
    setObjectFactory(nullptr);
}

}  // namespace
}  // namespace script::test
