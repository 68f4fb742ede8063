#include "base/cp1252.h"

#include <concepts>

// Compiles only as C++20.
template <std::integral T>
constexpr T doble(T x) {
    return 2 * x;
}

int main() {
    static_assert(doble(21) == 42);
    return cp1252::encode(QStringLiteral("Año")) == QByteArray("A\xF1o") ? 0 : 1;
}
