#include "framework/archive.h"

#include "base/cp1252.h"

#include <QIODevice>

#include <bit>
#include <cstring>

namespace framework {
namespace {

constexpr BYTE kByteEscape = 0xFF;
constexpr WORD kWordEscape = 0xFFFF;
// Pending bytes of a storing archive are written in blocks of this size.
constexpr int kBufferSize = 4096;

const char* causeName(CArchiveException::Cause cause) {
    switch (cause) {
        case CArchiveException::none:
            return "sin error";
        case CArchiveException::genericException:
            return "error de archivo";
        case CArchiveException::readOnly:
            return "escritura en un archivo de lectura";
        case CArchiveException::endOfFile:
            return "fin de archivo inesperado";
        case CArchiveException::writeOnly:
            return "lectura de un archivo de escritura";
        case CArchiveException::badIndex:
            return "formato de archivo no válido";
        case CArchiveException::badClass:
            return "clase no esperada";
        case CArchiveException::badSchema:
            return "versión de formato no válida";
    }
    return "error de archivo";
}

}  // namespace

const char* CArchiveException::what() const noexcept {
    return causeName(m_cause);
}

void AfxThrowArchiveException(CArchiveException::Cause cause, const QString& tag) {
    throw CArchiveException(cause, tag);
}

CArchive::CArchive(QIODevice* device, Mode mode) : m_device(device), m_mode(mode) {}

CArchive::~CArchive() {
    if (IsStoring() && !m_pending.isEmpty()) m_device->write(m_pending);
}

void CArchive::fail(CArchiveException::Cause cause) const {
    AfxThrowArchiveException(cause, m_tag);
}

UINT CArchive::Read(void* buffer, UINT count) {
    if (!IsLoading()) fail(CArchiveException::writeOnly);
    const qint64 got = m_device->read(static_cast<char*>(buffer), count);
    if (got < 0) fail(CArchiveException::genericException);
    return static_cast<UINT>(got);
}

void CArchive::ReadExact(void* buffer, UINT count) {
    if (Read(buffer, count) != count) fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, UINT count) {
    if (!IsStoring()) fail(CArchiveException::readOnly);
    m_pending.append(static_cast<const char*>(buffer), count);
    if (m_pending.size() >= kBufferSize) Flush();
}

void CArchive::Flush() {
    if (!IsStoring() || m_pending.isEmpty()) return;
    const qint64 written = m_device->write(m_pending);
    m_pending.clear();
    if (written < 0) fail(CArchiveException::genericException);
}

void CArchive::Close() {
    Flush();
}

template <typename T>
void CArchive::writeLE(T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    Write(bytes, sizeof(T));
}

template <typename T>
T CArchive::readLE() {
    unsigned char bytes[sizeof(T)];
    ReadExact(bytes, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

CArchive& CArchive::operator<<(BYTE v) {
    writeLE(v);
    return *this;
}
CArchive& CArchive::operator<<(WORD v) {
    writeLE(v);
    return *this;
}
CArchive& CArchive::operator<<(short v) {
    writeLE(v);
    return *this;
}
CArchive& CArchive::operator<<(DWORD v) {
    writeLE(v);
    return *this;
}
CArchive& CArchive::operator<<(LONG v) {
    writeLE(v);
    return *this;
}
CArchive& CArchive::operator<<(float v) {
    writeLE(v);
    return *this;
}
CArchive& CArchive::operator<<(double v) {
    writeLE(v);
    return *this;
}
CArchive& CArchive::operator>>(BYTE& v) {
    v = readLE<BYTE>();
    return *this;
}
CArchive& CArchive::operator>>(WORD& v) {
    v = readLE<WORD>();
    return *this;
}
CArchive& CArchive::operator>>(short& v) {
    v = readLE<short>();
    return *this;
}
CArchive& CArchive::operator>>(DWORD& v) {
    v = readLE<DWORD>();
    return *this;
}
CArchive& CArchive::operator>>(LONG& v) {
    v = readLE<LONG>();
    return *this;
}
CArchive& CArchive::operator>>(float& v) {
    v = readLE<float>();
    return *this;
}
CArchive& CArchive::operator>>(double& v) {
    v = readLE<double>();
    return *this;
}

void CArchive::WriteStringBytes(const QByteArray& bytes) {
    const auto length = static_cast<DWORD>(bytes.size());
    if (length < kByteEscape) {
        *this << static_cast<BYTE>(length);
    } else {
        *this << kByteEscape;
        if (length < kWordEscape) {
            *this << static_cast<WORD>(length);
        } else {
            *this << kWordEscape << length;
        }
    }
    Write(bytes.constData(), length);
}

QByteArray CArchive::ReadStringBytes() {
    BYTE b = 0;
    *this >> b;
    DWORD length = b;
    if (b == kByteEscape) {
        WORD w = 0;
        *this >> w;
        length = w;
        if (w == kWordEscape) *this >> length;
    }
    // A damaged length must not make us allocate what the file cannot hold.
    const qint64 left =
        m_device->isSequential() ? m_device->bytesAvailable() : m_device->size() - m_device->pos();
    if (static_cast<qint64>(length) > left) fail(CArchiveException::endOfFile);
    QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
    ReadExact(bytes.data(), length);
    return bytes;
}

CArchive& CArchive::operator<<(const QString& text) {
    WriteStringBytes(cp1252::encode(text));
    return *this;
}

CArchive& CArchive::operator>>(QString& text) {
    text = cp1252::decode(ReadStringBytes());
    return *this;
}

}  // namespace framework
