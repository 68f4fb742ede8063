#include "registry/registry.h"
#include "registry/profile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace registry;

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString profileFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/TALVEN/QNEditor.ini");
}

}  // namespace

TEST(Profile, ValuesRoundTripWithTheirTypesAndAccents) {
    Profile p(u("TALVEN"), u("QNEditor"));
    p.WriteProfileString(u("Configuración"), u("Bitácora"), u("Sí"));
    p.WriteProfileInt(u("Configuración"), u("AutoGuardarMins"), 25);
    p.WriteProfileString(u("Conexión"), u("QNVarsCon"), u("dword:no es un número"));
    EXPECT_EQ(p.GetProfileString(u("Configuración"), u("Bitácora")), u("Sí"));
    EXPECT_EQ(p.GetProfileString(u("CONFIGURACIÓN"), u("bitácora")), u("Sí"));  // names ignore case
    EXPECT_EQ(p.GetProfileInt(u("Configuración"), u("AutoGuardarMins"), 10), 25);
    EXPECT_EQ(p.GetProfileString(u("Conexión"), u("QNVarsCon")), u("dword:no es un número"));
    // A string is not a number and a number is not a string: the reader's default comes back.
    EXPECT_EQ(p.GetProfileInt(u("Configuración"), u("Bitácora"), 7), 7);
    EXPECT_EQ(p.GetProfileString(u("Configuración"), u("Falta"), u("def")), u("def"));
    EXPECT_TRUE(QFileInfo::exists(profileFile()));
}

TEST(Profile, WritingNothingDeletesTheValue) {
    Profile p(u("TALVEN"), u("QNEditor"));
    p.WriteProfileString(u("Recientes"), u("Font1"), u("Arial"));
    p.WriteProfileString(u("Recientes"), u("Font1"), QString());
    EXPECT_EQ(p.GetProfileString(u("Recientes"), u("Font1"), u("** NO EXISTE **")),
              u("** NO EXISTE **"));
    EXPECT_TRUE(RegKey::exists(Hive::CurrentUser, p.keyPath(u("Recientes"))));
}

TEST(Profile, AWriteIsInThePrivateFileWhenTheCallReturns) {
    Profile p(u("TALVEN"), u("QNEditor"));
    p.WriteProfileString(u("Conexión"), u("QNVarsUsr"), u("usuario"));
    QFile f(profileFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("usuario"));
    EXPECT_EQ(f.permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

TEST(Profile, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kCount = 30;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const char* who = child == 0 ? "hijo" : "padre";
    Profile p(u("TALVEN"), u("QNEditor"));
    for (int i = 0; i < kCount; ++i)
        p.WriteProfileInt(u("Prueba"), QStringLiteral("%1%2").arg(QLatin1String(who)).arg(i), i);
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    for (const char* name : {"hijo", "padre"})
        for (int i = 0; i < kCount; ++i)
            EXPECT_EQ(p.GetProfileInt(u("Prueba"),
                                      QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i), -1),
                      i)
                << name << i;
}

TEST(Registry, ClassRootKeysDefaultValuesAndDeletion) {
    RegKey dqn = RegKey::create(Hive::ClassesRoot, u(".dqn"));
    dqn.setString(QString(), u("QNEditor.Documento"));
    RegKey::create(Hive::ClassesRoot, u("QNEditor.Documento\\shell\\open\\command"))
        .setString(QString(), u("QNEditor \"%1\""));
    EXPECT_EQ(RegKey::open(Hive::ClassesRoot, u(".DQN"))->queryString(QString()),
              u("QNEditor.Documento"));
    EXPECT_EQ(RegKey::open(Hive::ClassesRoot, u("QNEditor.Documento"))->subkeys(),
              QStringList{u("shell")});
    EXPECT_TRUE(RegKey::exists(Hive::ClassesRoot, u("QNEditor.Documento\\shell\\open")));
    EXPECT_FALSE(RegKey::exists(Hive::LocalMachine, u(".dqn")));
    EXPECT_TRUE(RegKey::deleteTree(Hive::ClassesRoot, u("QNEditor.Documento")));
    EXPECT_FALSE(RegKey::exists(Hive::ClassesRoot, u("QNEditor.Documento\\shell\\open\\command")));
    EXPECT_TRUE(RegKey::exists(Hive::ClassesRoot, u(".dqn")));
    RegKey empty = RegKey::create(Hive::LocalMachine, u("Software\\Vacía"));
    EXPECT_TRUE(RegKey::exists(Hive::LocalMachine, u("Software\\Vacía")));
    EXPECT_TRUE(empty.valueNames().isEmpty());
    EXPECT_TRUE(classesRootWritable());
}
