#include "shell/doctypes.h"
#include "registry/registry.h"
#include "testsupport/environment.h"

#include <gtest/gtest.h>
#include <QFile>

using registry::Hive;
using registry::RegKey;

namespace {

QString valor(const QString& key) {
    auto k = RegKey::open(Hive::ClassesRoot, key);
    return k ? k->queryString(QString()).value_or(QString()) : QString();
}

const std::vector<shell::DocumentType> kTipos = {
    {".dqn", "QNEditor.Documento", "Documento QNEditor", 0},
    {".rtf", "QNEditor.DocumentoRTF", "Documento RTF", 1},
};

}  // namespace

TEST(TiposDeDocumento, RegistroEscribeClavesYArchivosDelEscritorio) {
    shell::RegisterShellFileTypes(kTipos, "/opt/qn/QNEditor", true, true);
    struct Caso {
        const char* clave;
        const char* valor;
    };
    const Caso casos[] = {
        {".dqn", "QNEditor.Documento"},
        {".rtf", "QNEditor.DocumentoRTF"},
        {"QNEditor.Documento", "Documento QNEditor"},
        {"QNEditor.DocumentoRTF\\DefaultIcon", "/opt/qn/QNEditor,1"},
        {"QNEditor.Documento\\shell\\open\\command", "\"/opt/qn/QNEditor\" \"%1\""},
        {"QNEditor.Documento\\shell\\open\\ddeexec", "[open(\"%1\")]"},
        {"QNEditor.Documento\\shell\\print\\command", "\"/opt/qn/QNEditor\" /p \"%1\""},
    };
    for (const Caso& c : casos) EXPECT_EQ(valor(c.clave), c.valor) << c.clave;

    const QString desktop = QString::fromUtf8(testsupport::readFile(shell::DesktopEntryPath()));
    EXPECT_TRUE(desktop.contains(
        "MimeType=application/x-qneditor-documento;application/x-qneditor-documentortf;"));
    EXPECT_TRUE(desktop.contains("Exec=\"/opt/qn/QNEditor\" %f"));
    const QString mime = QString::fromUtf8(testsupport::readFile(shell::MimePackagePath()));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.rtf\"/>"));

    shell::UnregisterShellFileTypes(kTipos);
    EXPECT_FALSE(RegKey::exists(Hive::ClassesRoot, ".dqn"));
    EXPECT_FALSE(RegKey::exists(Hive::ClassesRoot, "QNEditor.Documento"));
    EXPECT_FALSE(QFile::exists(shell::DesktopEntryPath()));
}

TEST(TiposDeDocumento, NoQuitaLaExtensionQueTieneOtroPrograma) {
    RegKey::create(Hive::ClassesRoot, ".rtf").setString(QString(), "Word.RTF.8");
    shell::RegisterShellFileTypes(kTipos, "/opt/qn/QNEditor", true, true);
    EXPECT_EQ(valor(".rtf"), "Word.RTF.8");
    EXPECT_EQ(valor(".dqn"), "QNEditor.Documento");
}

TEST(TiposDeDocumento, SondaDeLaRaizDeClasesDejaSuClave) {
    EXPECT_TRUE(shell::ClassRootWritable());
    EXPECT_TRUE(RegKey::exists(Hive::ClassesRoot, "MFCOServ.Document"));
}
