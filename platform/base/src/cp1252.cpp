#include "base/cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// Bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QChar decodeByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return QChar(kHigh[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

QString decode(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) out.append(decodeByte(static_cast<unsigned char>(b)));
    return out;
}

int encodeChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return 0x80 + i;
    return -1;
}

QByteArray encode(const QString& text, char fallback) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = encodeChar(c);
        out.append(b < 0 ? fallback : static_cast<char>(b));
    }
    return out;
}

QChar toUpper(QChar c) {
    const char16_t u = c.unicode();
    if (u == 0x00FF) return QChar(0x0178);     // ÿ → Ÿ stays inside the code page
    if (u == 0x00B5 || u == 0x00DF) return c;  // µ and ß have no upper case in the code page
    if (encodeChar(c) < 0) return c;
    const QChar up = c.toUpper();
    return encodeChar(up) < 0 ? c : up;
}

QChar toLower(QChar c) {
    if (encodeChar(c) < 0) return c;
    const QChar low = c.toLower();
    return encodeChar(low) < 0 ? c : low;
}

int compareNoCase(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = toLower(a[i]).unicode();
        const char16_t y = toLower(b[i]).unicode();
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace cp1252
