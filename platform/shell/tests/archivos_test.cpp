#include "shell/archivos.h"
#include "testsupport/environment.h"
#include "testsupport/other_process.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using shell::FileLockResult;

namespace {

class Archivos : public ::testing::Test {
protected:
    QString crear(const QString& name, const QByteArray& bytes = "datos") {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
    // Inside the test's own data folder, so that the Trash is the one of the same file system.
    QTemporaryDir m_dir{qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/docs-XXXXXX")};
};

TEST_F(Archivos, UnCandadoExcluyeAOtroHastaQueSeSuelta) {
    const QString path = crear(QStringLiteral("a.dqn"));
    shell::FileLock first;
    ASSERT_EQ(first.acquire(path), FileLockResult::Locked);
    EXPECT_TRUE(first.isHeld());
    // A second open of the same file in the same process is another holder.
    EXPECT_EQ(shell::ProbeFileLock(path), FileLockResult::InUse);
    first.release();
    EXPECT_FALSE(first.isHeld());
    EXPECT_EQ(shell::ProbeFileLock(path), FileLockResult::Locked);
    EXPECT_EQ(shell::ProbeFileLock(m_dir.filePath(QStringLiteral("no-existe.dqn"))),
              FileLockResult::Failed);
    EXPECT_EQ(shell::ProbeFileLock(m_dir.path()), FileLockResult::Failed);
}

TEST_F(Archivos, ElCandadoDeOtroProcesoEsArchivoEnUso) {
    const QString path = crear(QStringLiteral("b.dqn"));
    {
        testsupport::LockHoldingProcess other(path);
        ASSERT_TRUE(other.holding());
        shell::FileLock lock;
        EXPECT_EQ(lock.acquire(path), FileLockResult::InUse);
        EXPECT_FALSE(lock.isHeld());
    }
    EXPECT_EQ(shell::ProbeFileLock(path), FileLockResult::Locked);
}

int probeAsChild(const char* path) {
    if (::access(path, R_OK) != 0) return 200;  // the file itself must be what is refused
    return int(shell::ProbeFileLock(QFile::decodeName(path)));
}

TEST(ArchivoSoloLectura, SinPermisoDeEscrituraEsAccesoDenegado) {
    QTemporaryDir dir;  // in the shared temporary folder, which every user may pass through
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString path = dir.filePath(QStringLiteral("c.dqn"));
    ASSERT_TRUE(testsupport::writeFile(path, "datos"));
    ::chmod(QFile::encodeName(path).constData(), 0444);
    const QByteArray native = QFile::encodeName(path);
    EXPECT_EQ(testsupport::RunAsUnprivilegedChild(probeAsChild, native.constData()),
              int(FileLockResult::AccessDenied));
}

TEST_F(Archivos, LaPapeleraGuardaElArchivoConSuTrashinfo) {
    const QString path = crear(QStringLiteral("viejo.dqn"), "contenido viejo");
    ASSERT_TRUE(shell::MoveToTrash(path));
    EXPECT_FALSE(QFile::exists(path));
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    EXPECT_EQ(testsupport::readFile(trash + QStringLiteral("/files/viejo.dqn")), "contenido viejo");
    const QByteArray info =
        testsupport::readFile(trash + QStringLiteral("/info/viejo.dqn.trashinfo"));
    EXPECT_TRUE(info.startsWith("[Trash Info]")) << info.constData();
    EXPECT_TRUE(info.contains("Path=")) << info.constData();
}

TEST(NombreUsuario, NoVacioYCorto) {
    const QString name = shell::GetUserName();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_LE(name.size(), 100);
}

TEST(Correo, SinXdgEmailNoSeEnviaNada) {
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    EXPECT_EQ(shell::SendMailWithAttachment(QStringLiteral("/tmp/x.dqn"), QString()),
              shell::MailResult::NoMailer);
    qputenv("PATH", path);
}

}  // namespace
