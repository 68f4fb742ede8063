#pragma once
// Copies of the control's texts into the caller's 8-bit buffers.

#include "base/cp1252.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace ter {

// Copies at most size - 1 bytes and the terminating NUL; returns the whole text's length.
inline int copyToBuffer(const QString& text, char* buffer, int size) {
    const QByteArray bytes = cp1252::encode(text);
    if (buffer && size > 0) {
        const int count = std::min<int>(static_cast<int>(bytes.size()), size - 1);
        std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(count));
        buffer[count] = '\0';
    }
    return static_cast<int>(bytes.size());
}

}  // namespace ter
