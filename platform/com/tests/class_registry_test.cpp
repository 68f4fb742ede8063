// A local server's registration: the class keys and the bus service that starts it.

#include "com/class_registry.h"
#include "com/creation.h"

#include "registry/registry.h"
#include "testsupport/environment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr com::CLSID kClase = com::guid("{22B9E210-2EF0-44C4-A72B-FE6C6C4CEC6C}");
constexpr com::GUID kApp = com::guid("{F8D0DC81-A4AF-46EC-A25D-969DC8A60F77}");

TEST(ClassRegistry, ALocalServerIsAClassAndABusServiceThatStartsItForAutomation) {
    ASSERT_TRUE(com::registerLocalClass({kClase,
                                         QStringLiteral("Documento"),
                                         QStringLiteral("Prueba.Documento"),
                                         QStringLiteral("/opt/mi \"editor\"/QNEditor"),
                                         kApp,
                                         {}}));
    EXPECT_EQ(testsupport::readFile(com::serviceFilePath(QStringLiteral("Prueba.Documento"))),
              QByteArray("[D-BUS Service]\nName=Prueba.Documento\n"
                         "Exec=\"/opt/mi \\\"editor\\\"/QNEditor\" /Automation\n"));
    const QString key = QStringLiteral("CLSID\\{22B9E210-2EF0-44C4-A72B-FE6C6C4CEC6C}");
    auto clase = registry::RegKey::open(registry::Hive::ClassesRoot, key);
    ASSERT_TRUE(clase);
    EXPECT_EQ(clase->queryString(QStringLiteral("AppID")),
              QStringLiteral("{F8D0DC81-A4AF-46EC-A25D-969DC8A60F77}"));
    const auto where = com::findClass(kClase);
    ASSERT_TRUE(where);
    EXPECT_TRUE(where->localServer);
    EXPECT_TRUE(where->inprocLibrary.isEmpty());
    EXPECT_EQ(com::ProgIDFromCLSID(kClase), QStringLiteral("Prueba.Documento"));

    com::unregisterClass(kClase);
    EXPECT_FALSE(com::findClass(kClase));
    EXPECT_FALSE(QFile::exists(com::serviceFilePath(QStringLiteral("Prueba.Documento"))));
    com::CLSID clsid;
    EXPECT_EQ(com::CLSIDFromProgID(QStringLiteral("Prueba.Documento"), clsid),
              oleaut::CO_E_CLASSSTRING);
}

TEST(ClassRegistry, IdentifiersReadInTheRegistryForm) {
    EXPECT_EQ(com::StringFromGUID(kClase),
              QStringLiteral("{22B9E210-2EF0-44C4-A72B-FE6C6C4CEC6C}"));
    EXPECT_EQ(com::GUIDFromString(QStringLiteral("22b9e210-2ef0-44c4-a72b-fe6c6c4cec6c")), kClase);
    EXPECT_TRUE(com::GUIDFromString(QStringLiteral("no es un identificador")).isNull());
    EXPECT_EQ(com::factoryPath(QStringLiteral("QNEditor.Documento")),
              QStringLiteral("/QNEditor/Documento"));
}

}  // namespace
