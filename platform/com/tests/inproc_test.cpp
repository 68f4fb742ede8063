// An in-process server: registered with the registration tool, loaded on first creation,
// called by dispatch identifier and through its method table, unloaded when it allows it, and
// no longer creatable once unregistered.

#include "com/class_factory.h"
#include "com/class_registry.h"
#include "com/creation.h"
#include "com/type_library.h"
#include "inproc_objects.h"

#include "registry/registry.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using oleaut::AutomationError;
using oleaut::Variant;

struct ToolRun {
    int exitCode = -1;
    QString output;
};

ToolRun runTool(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(REGSVR_PATH), args);
    p.waitForFinished(10000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAll()).trimmed()};
}

HRESULT creationError(const std::function<void()>& create) {
    try {
        create();
    } catch (const AutomationError& e) {
        return e.code();
    }
    return oleaut::S_OK;
}

class InprocTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ToolRun r = runTool({QStringLiteral(INPROC_LIBRARY_PATH)});
        ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
        EXPECT_TRUE(r.output.contains(QStringLiteral("se realizó correctamente")));
    }
};

TEST_F(InprocTest, RegistrationWritesTheClassWithItsLibraryAndTypeLibrary) {
    const QString key = QStringLiteral("CLSID\\") + com::StringFromGUID(comtest::CLSID_Eco);
    auto server = registry::RegKey::open(registry::Hive::ClassesRoot,
                                         key + QStringLiteral("\\InprocServer32"));
    ASSERT_TRUE(server);
    EXPECT_EQ(server->queryString(QString()), QStringLiteral(INPROC_LIBRARY_PATH));
    EXPECT_EQ(server->queryString(QStringLiteral("ThreadingModel")), QStringLiteral("Apartment"));
    com::CLSID clsid;
    ASSERT_EQ(com::CLSIDFromProgID(QString::fromLatin1(comtest::kProgIdEco), clsid), oleaut::S_OK);
    EXPECT_EQ(clsid, comtest::CLSID_Eco);
    EXPECT_EQ(com::QueryPathOfRegTypeLib(comtest::LIBID_Eco, 1, 0),
              QStringLiteral(INPROC_LIBRARY_PATH));
}

TEST_F(InprocTest, CreatedByProgramIdentifierAndCalledByIdentifierOrMethodTable) {
    oleaut::DispatchPtr late = com::CreateObject(QString::fromLatin1(comtest::kProgIdEco));
    EXPECT_EQ(late->Invoke(comtest::DISPID_Repetir, oleaut::DISPATCH_METHOD, {"ab", 3}),
              Variant("ababab"));
    EXPECT_EQ(late->GetIDsOfNames(QStringLiteral("repetir")), comtest::DISPID_Repetir);

    auto early = com::CoCreateInstance<comtest::IEco>(comtest::CLSID_Eco, comtest::IID_IEco);
    EXPECT_EQ(early->Repetir(QStringLiteral("xy"), 2), QStringLiteral("xyxy"));
    EXPECT_EQ(creationError([] { com::CoCreateInstance(comtest::CLSID_Eco, comtest::LIBID_Eco); }),
              oleaut::E_NOINTERFACE);
}

TEST_F(InprocTest, TheLibraryIsUnloadedOnlyWhenNoObjectOfItsIsAlive) {
    oleaut::DispatchPtr first = com::CreateObject(QString::fromLatin1(comtest::kProgIdEco));
    oleaut::DispatchPtr second = com::CreateObject(QString::fromLatin1(comtest::kProgIdEco));
    EXPECT_EQ(second->Invoke(0x60030001, oleaut::DISPATCH_METHOD, {}), Variant(2));
    EXPECT_EQ(com::loadedLibraryCount(), 1);
    first.reset();
    com::CoFreeUnusedLibraries();
    EXPECT_EQ(com::loadedLibraryCount(), 1);
    second.reset();
    com::CoFreeUnusedLibraries();
    EXPECT_EQ(com::loadedLibraryCount(), 0);
    // Loaded again on the next creation.
    oleaut::DispatchPtr again = com::CreateObject(QString::fromLatin1(comtest::kProgIdEco));
    EXPECT_EQ(again->Invoke(0x60030001, oleaut::DISPATCH_METHOD, {}), Variant(1));
}

TEST_F(InprocTest, AClassFactoryMakesNewObjectsAndKeepsItsLibraryLoaded) {
    std::shared_ptr<com::IClassFactory> factory = com::CoGetClassObject(comtest::CLSID_Eco);
    oleaut::DispatchPtr first = factory->CreateInstance(com::IID_IDispatch);
    oleaut::DispatchPtr second = factory->CreateInstance(com::IID_IDispatch);
    EXPECT_NE(first, second);
    first.reset();
    second.reset();
    com::CoFreeUnusedLibraries();
    EXPECT_EQ(com::loadedLibraryCount(), 1);  // the factory still stands on it
    factory.reset();
    com::CoFreeUnusedLibraries();
    EXPECT_EQ(com::loadedLibraryCount(), 0);
    EXPECT_EQ(creationError([] {
                  com::CoGetClassObject(com::guid("{5D0C6B2A-0000-4000-8000-000000000001}"));
              }),
              oleaut::REGDB_E_CLASSNOTREG);
}

TEST_F(InprocTest, AfterUnregistrationTheClassCannotBeCreated) {
    const ToolRun r = runTool({QStringLiteral("/u"), QStringLiteral(INPROC_LIBRARY_PATH)});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    EXPECT_EQ(creationError([] { com::CreateObject(QString::fromLatin1(comtest::kProgIdEco)); }),
              oleaut::CO_E_CLASSSTRING);
    EXPECT_EQ(creationError([] { com::CoCreateInstance(comtest::CLSID_Eco); }),
              oleaut::REGDB_E_CLASSNOTREG);
    EXPECT_TRUE(com::QueryPathOfRegTypeLib(comtest::LIBID_Eco, 1, 0).isEmpty());
}

TEST(RegistrationTool, RefusesWhatIsNotAServerLibrary) {
    struct Case {
        QStringList args;
        const char* message;
    } cases[] = {
        {{}, "Uso: qnregsvr"},
        {{QStringLiteral("/no/existe.so")}, "No se pudo cargar"},
        {{QStringLiteral(NOT_A_SERVER_PATH)}, "no tiene el punto de entrada DllRegisterServer"},
    };
    for (const Case& c : cases) {
        const ToolRun r = runTool(c.args);
        EXPECT_NE(r.exitCode, 0) << c.message;
        EXPECT_TRUE(r.output.contains(QString::fromUtf8(c.message))) << r.output.toStdString();
    }
}

}  // namespace
