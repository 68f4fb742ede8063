#pragma once
// Kernel and shell services on files: the deny-write sharing of an open document, the Trash,
// mail with an attachment and the user's name.
//
// Deny-write sharing is an OFD write lock over the whole file, taken on a descriptor open for
// reading and writing. Every program of the suite takes it before it writes a document and
// treats a lock it cannot get as a sharing violation; readers that allow all sharing take none.

#include <QString>

namespace shell {

enum class FileLockResult {
    Locked,        // the file is open and locked
    InUse,         // another holder has the lock: the sharing violation
    AccessDenied,  // the file cannot be opened for writing (permissions, read-only mount)
    Failed,        // missing, a folder, or any other failure
};

class FileLock {
public:
    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens the file for reading and writing and takes the write lock; a lock held before is
    // released first.
    FileLockResult acquire(const QString& path);
    void release();
    bool isHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Opens and locks the file as `FileLock` does, then lets it go again: what a second opener would
// meet.
FileLockResult ProbeFileLock(const QString& path);

// Moves the file to the user's freedesktop Trash, with its .trashinfo, so that it can be put back.
bool MoveToTrash(const QString& path);

enum class MailResult { Started, NoMailer, Failed };
// Hands the file to the desktop's mail program as an attachment of a new message (xdg-email).
// The file must stay where it is: the mail program reads it after this returns.
MailResult SendMailWithAttachment(const QString& path, const QString& subject);

// The name the user logged in with, at most 100 characters.
QString GetUserName();

}  // namespace shell
