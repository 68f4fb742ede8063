// Feeds the Format function a value and a pattern from arbitrary bytes: every pair must format or
// fail with an AutomationError, never crash or read out of bounds. The first byte picks how the
// value is made (a number or a date from the next eight bytes taken as a double, or a text); the
// second picks the first day of the week and the first week of the year, out of range included;
// the rest, up to the first zero byte, is the value's text, and after it the pattern.

#include "oleaut/error.h"
#include "oleaut/format.h"
#include "oleaut/regional.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

QString textOf(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t kind = data[0];
    const int firstDay = data[1] % 10 - 1;
    const int firstWeek = (data[1] / 10) % 6 - 1;
    data += 2;
    size -= 2;
    oleaut::Variant value;
    if (kind % 4 < 2 && size >= sizeof(double)) {
        double number = 0;
        std::memcpy(&number, data, sizeof number);
        data += sizeof number;
        size -= sizeof number;
        value = kind % 4 == 0 ? oleaut::Variant(number) : oleaut::Variant(oleaut::Date{number});
    }
    const auto* zero = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t split = zero ? static_cast<std::size_t>(zero - data) : size;
    if (kind % 4 >= 2) value = oleaut::Variant(textOf(data, split));
    const QString pattern = split < size ? textOf(data + split + 1, size - split - 1) : QString();
    oleaut::setRegionalSettings(oleaut::regionalSettingsFor(kind & 0x80 ? QStringLiteral("es_CR")
                                                                        : QStringLiteral("en_US")));
    try {
        oleaut::VarFormat(value, pattern, firstDay, firstWeek);
    } catch (const oleaut::AutomationError&) {
    }
    return 0;
}
