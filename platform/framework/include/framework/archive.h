#pragma once
// Archives: the framework's binary serialisation over a file. Numbers are little-endian whatever
// the machine; 8-bit text is Windows-1252 with the archive's length prefix:
//   length < 255          one byte
//   length < 0xFFFF       0xFF, then a 16-bit length
//   otherwise             0xFF, 0xFFFF, then a 32-bit length
// A read past the end, or a length that the rest of the file cannot hold, raises
// CArchiveException instead of returning garbage.

#include "base/windows_types.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>

class QIODevice;

namespace framework {

class CArchiveException : public std::exception {
public:
    // The framework's causes, with its numbers.
    enum Cause {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };
    CArchiveException(Cause cause, QString tag) : m_cause(cause), m_strFileName(std::move(tag)) {}
    const char* what() const noexcept override;

    Cause m_cause;
    // Who raised it: the file name, or the routine's tag ("Serialize").
    QString m_strFileName;
};

// A file that cannot be created, opened, read or written outside an archive.
class CFileException : public std::exception {
public:
    // The framework's causes, with its numbers.
    enum Cause {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        accessDenied = 5,
    };
    CFileException(Cause cause, QString fileName)
        : m_cause(cause), m_strFileName(std::move(fileName)) {}
    const char* what() const noexcept override { return "CFileException"; }

    Cause m_cause;
    QString m_strFileName;
};

[[noreturn]] void AfxThrowArchiveException(CArchiveException::Cause cause,
                                           const QString& tag = QString());

class CArchive {
public:
    enum Mode { load = 1, store = 0 };

    // The device must be open in the matching direction and outlive the archive.
    CArchive(QIODevice* device, Mode mode);
    ~CArchive();  // flushes a storing archive; errors there are lost, call Close() to see them
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    QIODevice* GetFile() const { return m_device; }

    // Reads up to `count` bytes; returns how many came.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    // Reads exactly `count` bytes or raises endOfFile.
    void ReadExact(void* buffer, UINT count);
    void Flush();
    void Close();

    CArchive& operator<<(BYTE v);
    CArchive& operator<<(WORD v);
    CArchive& operator<<(short v);
    CArchive& operator<<(DWORD v);
    CArchive& operator<<(LONG v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(const QString& text);  // archive string, Windows-1252

    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(short& v);
    CArchive& operator>>(DWORD& v);
    CArchive& operator>>(LONG& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(QString& text);

    // The archive string's raw bytes, for callers that handle their own encoding.
    void WriteStringBytes(const QByteArray& bytes);
    QByteArray ReadStringBytes();

    // The tag carried by the errors this archive raises.
    void SetErrorTag(const QString& tag) { m_tag = tag; }

private:
    template <typename T>
    void writeLE(T value);
    template <typename T>
    T readLE();
    void fail(CArchiveException::Cause cause) const;

    QIODevice* m_device;
    Mode m_mode;
    QString m_tag;
    QByteArray m_pending;  // bytes of a storing archive not yet written
};

}  // namespace framework
