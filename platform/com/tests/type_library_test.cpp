// Registering a type library file: only a file that describes the executable's own tables.

#include "com/type_library.h"
#include "inproc_objects.h"

#include "registry/registry.h"
#include "testsupport/environment.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QString libraryFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/PruebaEco.tlb");
}

TEST(TypeLibrary, TheGeneratedFileRegisters) {
    ASSERT_TRUE(
        testsupport::writeFile(libraryFile(), com::writeTypeLibrary(comtest::kBibliotecaEco)));
    EXPECT_EQ(com::RegisterTypeLib(libraryFile(), comtest::kBibliotecaEco), oleaut::S_OK);
    EXPECT_EQ(com::QueryPathOfRegTypeLib(comtest::LIBID_Eco, 1, 0), libraryFile());
    auto iface = registry::RegKey::open(registry::Hive::ClassesRoot,
                                        QStringLiteral("Interface\\") +
                                            com::StringFromGUID(comtest::IID_IEco) +
                                            QStringLiteral("\\TypeLib"));
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->queryString(QString()), com::StringFromGUID(comtest::LIBID_Eco));
    com::UnRegisterTypeLib(comtest::kBibliotecaEco);
    EXPECT_TRUE(com::QueryPathOfRegTypeLib(comtest::LIBID_Eco, 1, 0).isEmpty());
}

TEST(TypeLibrary, AFileThatDescribesOtherTablesIsRefused) {
    const QByteArray good = com::writeTypeLibrary(comtest::kBibliotecaEco);
    struct Case {
        QByteArray contents;
        HRESULT code;
    } cases[] = {
        {QByteArray(good).replace("\"Repetir\"", "\"Repite\""), com::TYPE_E_INVDATAREAD},
        {QByteArray(good).replace("1610809344", "1610809345"), com::TYPE_E_INVDATAREAD},
        {QByteArray(good).replace("\"short\"", "\"long\""), com::TYPE_E_INVDATAREAD},
        {good.left(good.size() / 2), com::TYPE_E_CANTLOADLIBRARY},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(testsupport::writeFile(libraryFile(), c.contents));
        EXPECT_EQ(com::RegisterTypeLib(libraryFile(), comtest::kBibliotecaEco), c.code);
        EXPECT_TRUE(com::QueryPathOfRegTypeLib(comtest::LIBID_Eco, 1, 0).isEmpty());
    }
    EXPECT_EQ(com::RegisterTypeLib(libraryFile() + QStringLiteral(".no"), comtest::kBibliotecaEco),
              com::TYPE_E_CANTLOADLIBRARY);
}

}  // namespace
