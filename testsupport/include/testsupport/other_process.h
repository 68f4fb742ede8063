#pragma once
// Another process, for tests of what one program meets when a second one holds a file or runs
// with other rights. The child runs plain system calls only.

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace testsupport {

// A child process that holds an OFD write lock over a whole file until this object goes, as a
// second editor holding the document open would.
class LockHoldingProcess {
public:
    explicit LockHoldingProcess(const QString& path);
    ~LockHoldingProcess();
    LockHoldingProcess(const LockHoldingProcess&) = delete;
    LockHoldingProcess& operator=(const LockHoldingProcess&) = delete;

    // The child opened the file and holds the lock.
    bool holding() const { return m_holding; }

private:
    pid_t m_pid = -1;
    int m_release = -1;  // closing it lets the child end
    bool m_holding = false;
};

// Runs `body` in a child process under the unprivileged user "nobody" (when this process runs
// as root; otherwise as this user) and returns its exit status, or -1 when it did not end
// normally. Root ignores file permissions, so a test of "access denied" needs this.
int RunAsUnprivilegedChild(int (*body)(const char* argument), const char* argument);

}  // namespace testsupport

namespace testsupport {

// A small file system of the test's own, in a mount namespace of this process only, so that a
// test can meet a full disk or a read-only folder even as root. Needs the right to make mount
// namespaces (root on these machines); `ok()` says whether it could be made.
class PrivateFileSystem {
public:
    // A tmpfs of `kilobytes` mounted on a new folder under the temporary folder.
    explicit PrivateFileSystem(int kilobytes);
    ~PrivateFileSystem();
    PrivateFileSystem(const PrivateFileSystem&) = delete;
    PrivateFileSystem& operator=(const PrivateFileSystem&) = delete;

    bool ok() const { return m_mounted; }
    QString path() const { return m_path; }
    // Every write below it fails from now on (EROFS), root's included.
    bool makeReadOnly();

private:
    QString m_path;
    bool m_mounted = false;
};

// Runs a program to its end (10 s at most), as an installation step would (qnregsvr
// registering a server); its exit code, or -1 when it did not end normally.
int RunProgram(const QString& program, const QStringList& arguments);

}  // namespace testsupport
