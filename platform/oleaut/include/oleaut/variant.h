#pragma once
// The automation value: a tagged value of the kinds that cross dispatch interfaces, with the
// type codes of OLE Automation (VarType in scripts returns them).

#include "base/windows_types.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace oleaut {

enum VARTYPE : std::uint16_t {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UI1 = 17,
    VT_ARRAY = 0x2000,
};

typedef std::int16_t VARIANT_BOOL;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// Currency: a 64-bit integer scaled by 10,000.
struct Currency {
    std::int64_t scaled = 0;
    friend bool operator==(Currency a, Currency b) { return a.scaled == b.scaled; }
};

// A date: days since 30 December 1899, the time as the fraction of a day.
struct Date {
    double serial = 0;
    friend bool operator==(Date a, Date b) { return a.serial == b.serial; }
};

// An error code carried as a value (VT_ERROR); DISP_E_PARAMNOTFOUND marks an omitted argument.
struct ErrorCode {
    HRESULT scode = 0;
    friend bool operator==(ErrorCode a, ErrorCode b) { return a.scode == b.scode; }
};

class IDispatch;
using DispatchPtr = std::shared_ptr<IDispatch>;
class SafeArray;

class Variant {
public:
    Variant() = default;  // Empty
    static Variant null();
    static Variant missing();  // an omitted optional argument

    Variant(std::int16_t v) : m_value(v) {}
    Variant(std::int32_t v) : m_value(v) {}
    Variant(std::uint8_t v) : m_value(v) {}
    Variant(float v) : m_value(v) {}
    Variant(double v) : m_value(v) {}
    Variant(Currency v) : m_value(v) {}
    Variant(Date v) : m_value(v) {}
    Variant(const QString& v) : m_value(v) {}
    Variant(const char* utf8) : m_value(QString::fromUtf8(utf8)) {}
    Variant(DispatchPtr v) : m_value(std::move(v)) {}
    Variant(ErrorCode v) : m_value(v) {}
    Variant(const SafeArray& array);
    // A truth value is VT_BOOL, true held as -1.
    static Variant fromBool(bool b);
    Variant(bool) = delete;  // say fromBool: a C++ bool is not a VARIANT_BOOL

    Variant(const Variant& other);
    Variant& operator=(const Variant& other);
    Variant(Variant&&) noexcept = default;
    Variant& operator=(Variant&&) noexcept = default;
    ~Variant();

    VARTYPE vt() const;  // VT_ARRAY | VT_VARIANT for arrays
    bool isEmpty() const { return m_value.index() == 0; }
    bool isNull() const { return m_value.index() == 1; }
    bool isMissing() const;
    bool isArray() const { return vt() == (VT_ARRAY | VT_VARIANT); }
    bool isNumeric() const;  // I2, I4, R4, R8, CY, UI1, BOOL (and DATE is not)

    // Raw access; each requires the matching vt().
    std::int16_t i2() const { return std::get<std::int16_t>(m_value); }
    std::int32_t i4() const { return std::get<std::int32_t>(m_value); }
    std::uint8_t ui1() const { return std::get<std::uint8_t>(m_value); }
    float r4() const { return std::get<float>(m_value); }
    double r8() const { return std::get<double>(m_value); }
    Currency cy() const { return std::get<Currency>(m_value); }
    Date date() const { return std::get<Date>(m_value); }
    const QString& bstr() const { return std::get<QString>(m_value); }
    const DispatchPtr& dispatch() const { return std::get<DispatchPtr>(m_value); }
    ErrorCode error() const { return std::get<ErrorCode>(m_value); }
    VARIANT_BOOL boolVal() const { return std::get<BoolTag>(m_value).value; }
    SafeArray& array();
    const SafeArray& array() const;

    // Strict identity of kind and value (arrays element by element); not the script's "=".
    friend bool operator==(const Variant& a, const Variant& b);

private:
    struct NullTag {
        friend bool operator==(NullTag, NullTag) { return true; }
    };
    struct BoolTag {
        VARIANT_BOOL value;
        friend bool operator==(BoolTag a, BoolTag b) { return a.value == b.value; }
    };
    using ArrayPtr = std::unique_ptr<SafeArray>;
    std::variant<std::monostate, NullTag, std::int16_t, std::int32_t, float, double, Currency, Date,
                 QString, DispatchPtr, ErrorCode, BoolTag, std::uint8_t, ArrayPtr>
        m_value;
};

// An array of variants with one or more dimensions, each with its lower bound and its count.
// Elements are stored with the first index varying fastest, as OLE Automation stores them.
class SafeArray {
public:
    struct Bound {
        std::int32_t lower = 0;
        std::int32_t count = 0;
    };
    SafeArray() = default;
    explicit SafeArray(std::vector<Bound> bounds);
    static SafeArray vector(std::vector<Variant> elements);  // one dimension from 0

    int dimensions() const { return static_cast<int>(m_bounds.size()); }
    const std::vector<Bound>& bounds() const { return m_bounds; }
    std::int32_t lbound(int dim) const { return m_bounds.at(dim - 1).lower; }  // dim from 1
    std::int32_t ubound(int dim) const;
    std::size_t size() const { return m_elements.size(); }

    // Element by indexes (one per dimension); throws AutomationError DISP_E_BADINDEX outside.
    Variant& at(const std::vector<std::int32_t>& indexes);
    const Variant& at(const std::vector<std::int32_t>& indexes) const;
    std::vector<Variant>& elements() { return m_elements; }
    const std::vector<Variant>& elements() const { return m_elements; }

    // Changes the last dimension's count keeping the elements that remain (ReDim Preserve).
    void resizeLast(std::int32_t count);

    friend bool operator==(const SafeArray& a, const SafeArray& b);

private:
    std::size_t offset(const std::vector<std::int32_t>& indexes) const;
    std::vector<Bound> m_bounds;
    std::vector<Variant> m_elements;
};

}  // namespace oleaut
