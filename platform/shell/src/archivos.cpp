#include "shell/archivos.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <cerrno>

namespace shell {
namespace {

constexpr int kMaxUserName = 100;

FileLockResult classifyOpenError(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return FileLockResult::AccessDenied;
        default:
            return FileLockResult::Failed;
    }
}

// The whole file, however long it grows.
bool lockWhole(int fd) {
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    int rc;
    do rc = ::fcntl(fd, F_OFD_SETLK, &lock);
    while (rc < 0 && errno == EINTR);
    return rc == 0;
}

}  // namespace

FileLockResult FileLock::acquire(const QString& path) {
    release();
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return classifyOpenError(errno);
    if (!lockWhole(fd)) {
        const int error = errno;
        ::close(fd);
        return error == EAGAIN || error == EACCES ? FileLockResult::InUse : FileLockResult::Failed;
    }
    m_fd = fd;
    return FileLockResult::Locked;
}

void FileLock::release() {
    // Closing the last descriptor of the open file description drops its OFD lock.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

FileLockResult ProbeFileLock(const QString& path) {
    FileLock lock;
    return lock.acquire(path);
}

bool MoveToTrash(const QString& path) {
    return QFile::moveToTrash(path);
}

MailResult SendMailWithAttachment(const QString& path, const QString& subject) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty()) return MailResult::NoMailer;
    QStringList arguments{QStringLiteral("--attach"), path};
    if (!subject.isEmpty()) arguments << QStringLiteral("--subject") << subject;
    return QProcess::startDetached(program, arguments) ? MailResult::Started : MailResult::Failed;
}

QString GetUserName() {
    QString name;
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        name = QString::fromLocal8Bit(entry->pw_name);
    if (name.isEmpty()) name = qEnvironmentVariable("USER");
    return name.left(kMaxUserName);
}

}  // namespace shell
