#pragma once
// Class, interface, type-library and application identifiers. They are written once as the
// registry spells them, "{2AFBC783-2850-11D3-A232-0080C88BB1B4}", and read at compile time, so a
// mistyped identifier does not build.

#include <QString>
#include <QUuid>

#include <string_view>

namespace com {

using GUID = QUuid;
using CLSID = QUuid;
using IID = QUuid;

namespace detail {
constexpr unsigned hexDigit(char c) {
    if (c >= '0' && c <= '9') return unsigned(c - '0');
    if (c >= 'A' && c <= 'F') return unsigned(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return unsigned(c - 'a' + 10);
    throw "not a hexadecimal digit";
}
constexpr unsigned hexField(std::string_view s, std::size_t from, std::size_t count) {
    unsigned v = 0;
    for (std::size_t i = from; i < from + count; ++i) v = v * 16 + hexDigit(s[i]);
    return v;
}
}  // namespace detail

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time.
consteval GUID guid(std::string_view s) {
    if (s.size() != 38 || s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' ||
        s[24] != '-' || s[37] != '}')
        throw "not a registry-form identifier";
    using detail::hexField;
    return GUID(hexField(s, 1, 8), static_cast<ushort>(hexField(s, 10, 4)),
                static_cast<ushort>(hexField(s, 15, 4)), uchar(hexField(s, 20, 2)),
                uchar(hexField(s, 22, 2)), uchar(hexField(s, 25, 2)), uchar(hexField(s, 27, 2)),
                uchar(hexField(s, 29, 2)), uchar(hexField(s, 31, 2)), uchar(hexField(s, 33, 2)),
                uchar(hexField(s, 35, 2)));
}

// The registry form: braces and upper-case digits.
QString StringFromGUID(const GUID& id);
// Reads the registry form (braces optional); a null identifier when the text is none.
GUID GUIDFromString(const QString& text);

// The interface every dispatch object offers.
constexpr IID IID_IDispatch = guid("{00020400-0000-0000-C000-000000000046}");
constexpr IID IID_IUnknown = guid("{00000000-0000-0000-C000-000000000046}");

}  // namespace com
