#include "oleaut/variant.h"

#include "oleaut/error.h"

namespace oleaut {

Variant Variant::null() {
    Variant v;
    v.m_value = NullTag{};
    return v;
}

Variant Variant::missing() {
    return Variant(ErrorCode{DISP_E_PARAMNOTFOUND});
}

Variant Variant::fromBool(bool b) {
    Variant v;
    v.m_value = BoolTag{b ? VARIANT_TRUE : VARIANT_FALSE};
    return v;
}

Variant::Variant(const SafeArray& array) : m_value(std::make_unique<SafeArray>(array)) {}

Variant::Variant(const Variant& other) {
    *this = other;
}

Variant& Variant::operator=(const Variant& other) {
    if (this == &other) return *this;
    if (const auto* a = std::get_if<ArrayPtr>(&other.m_value))
        m_value = std::make_unique<SafeArray>(**a);
    else
        std::visit(
            [this](const auto& x) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(x)>, ArrayPtr>) m_value = x;
            },
            other.m_value);
    return *this;
}

Variant::~Variant() = default;

VARTYPE Variant::vt() const {
    static constexpr VARTYPE kinds[] = {
        VT_EMPTY, VT_NULL, VT_I2,       VT_I4,    VT_R4,   VT_R8,  VT_CY,
        VT_DATE,  VT_BSTR, VT_DISPATCH, VT_ERROR, VT_BOOL, VT_UI1, VARTYPE(VT_ARRAY | VT_VARIANT)};
    return kinds[m_value.index()];
}

bool Variant::isMissing() const {
    const auto* e = std::get_if<ErrorCode>(&m_value);
    return e && e->scode == DISP_E_PARAMNOTFOUND;
}

bool Variant::isNumeric() const {
    switch (vt()) {
        case VT_I2:
        case VT_I4:
        case VT_R4:
        case VT_R8:
        case VT_CY:
        case VT_UI1:
        case VT_BOOL:
            return true;
        default:
            return false;
    }
}

SafeArray& Variant::array() {
    return *std::get<ArrayPtr>(m_value);
}
const SafeArray& Variant::array() const {
    return *std::get<ArrayPtr>(m_value);
}

bool operator==(const Variant& a, const Variant& b) {
    if (a.m_value.index() != b.m_value.index()) return false;
    if (a.isArray()) return a.array() == b.array();
    return a.m_value == b.m_value;
}

SafeArray::SafeArray(std::vector<Bound> bounds) : m_bounds(std::move(bounds)) {
    std::size_t total = m_bounds.empty() ? 0 : 1;
    for (const Bound& b : m_bounds) total *= static_cast<std::size_t>(std::max(0, b.count));
    m_elements.resize(total);
}

SafeArray SafeArray::vector(std::vector<Variant> elements) {
    SafeArray a({{0, static_cast<std::int32_t>(elements.size())}});
    a.m_elements = std::move(elements);
    return a;
}

std::int32_t SafeArray::ubound(int dim) const {
    const Bound& b = m_bounds.at(dim - 1);
    return b.lower + b.count - 1;
}

std::size_t SafeArray::offset(const std::vector<std::int32_t>& indexes) const {
    if (indexes.size() != m_bounds.size()) throw AutomationError(DISP_E_BADINDEX);
    std::size_t off = 0, stride = 1;
    for (std::size_t d = 0; d < m_bounds.size(); ++d) {
        const std::int64_t i = std::int64_t(indexes[d]) - m_bounds[d].lower;
        if (i < 0 || i >= m_bounds[d].count) throw AutomationError(DISP_E_BADINDEX);
        off += static_cast<std::size_t>(i) * stride;
        stride *= static_cast<std::size_t>(m_bounds[d].count);
    }
    return off;
}

Variant& SafeArray::at(const std::vector<std::int32_t>& indexes) {
    return m_elements[offset(indexes)];
}

const Variant& SafeArray::at(const std::vector<std::int32_t>& indexes) const {
    return m_elements[offset(indexes)];
}

void SafeArray::resizeLast(std::int32_t count) {
    if (m_bounds.empty()) return;
    m_bounds.back().count = std::max(0, count);
    std::size_t total = 1;
    for (const Bound& b : m_bounds) total *= static_cast<std::size_t>(b.count);
    // The last dimension varies slowest, so keeping its first elements keeps a prefix.
    m_elements.resize(total);
}

bool operator==(const SafeArray& a, const SafeArray& b) {
    if (a.m_bounds.size() != b.m_bounds.size()) return false;
    for (std::size_t i = 0; i < a.m_bounds.size(); ++i)
        if (a.m_bounds[i].lower != b.m_bounds[i].lower ||
            a.m_bounds[i].count != b.m_bounds[i].count)
            return false;
    return a.m_elements == b.m_elements;
}

}  // namespace oleaut
