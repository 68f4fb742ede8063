#include "testsupport/other_process.h"

#include <QProcess>

#include <QFile>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {

constexpr uid_t kNobody = 65534;

bool lockWholeFile(int fd) {
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

int waitForChild(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

LockHoldingProcess::LockHoldingProcess(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    int ready[2], release[2];
    if (::pipe(ready) != 0) return;
    if (::pipe(release) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(native.constData(), O_RDWR);
        const char held = fd >= 0 && lockWholeFile(fd) ? 1 : 0;
        (void)!::write(ready[1], &held, 1);
        char byte;
        while (::read(release[0], &byte, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    m_release = release[1];
    char held = 0;
    m_holding = m_pid > 0 && ::read(ready[0], &held, 1) == 1 && held == 1;
    ::close(ready[0]);
}

LockHoldingProcess::~LockHoldingProcess() {
    if (m_release >= 0) ::close(m_release);
    if (m_pid > 0) waitForChild(m_pid);
}

int RunAsUnprivilegedChild(int (*body)(const char* argument), const char* argument) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(255);
        ::_exit(body(argument));
    }
    return pid > 0 ? waitForChild(pid) : -1;
}

}  // namespace testsupport

#include <QDir>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>

namespace testsupport {

PrivateFileSystem::PrivateFileSystem(int kilobytes) {
    QTemporaryDir folder;
    folder.setAutoRemove(false);
    m_path = folder.path();
    // Mounts made in this process's own namespace never reach the rest of the machine.
    if (::unshare(CLONE_NEWNS) != 0) return;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0,
                        options.constData()) == 0;
}

PrivateFileSystem::~PrivateFileSystem() {
    if (m_mounted) ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    QDir().rmdir(m_path);
}

bool PrivateFileSystem::makeReadOnly() {
    return m_mounted && ::mount(nullptr, QFile::encodeName(m_path).constData(), nullptr,
                                MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

int RunProgram(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, arguments);
    if (!p.waitForFinished(10000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace testsupport
