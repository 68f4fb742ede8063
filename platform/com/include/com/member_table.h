#pragma once
// A dispatch table: the members of a dispatch interface in their fixed order, with the kinds and
// types that clients bind to. One table is the single description of an interface: the server
// binds it to C++ member functions (dispatch_table.h), the type library is generated from it and
// the typed D-Bus interface of a local server follows it.

#include "oleaut/dispatch.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace com {

using oleaut::DISPID;

// The types a member's arguments and results are declared with.
enum class VarKind : std::uint8_t {
    None,      // no result
    String,    // BSTR
    Short,     // 16-bit integer
    Long,      // 32-bit integer
    Double,    // 64-bit floating point
    Bool,      // VARIANT_BOOL
    Dispatch,  // an object
    Variant,   // any value
};

enum class MemberKind : std::uint8_t { Method, Property };

constexpr int kMaxParams = 8;

struct MemberInfo {
    DISPID id;
    std::string_view name;
    MemberKind kind;
    VarKind result;                            // a property's type
    std::array<VarKind, kMaxParams> params{};  // in order; the first None ends them
    std::uint8_t byRef = 0;                    // bit i set: parameter i goes in and out

    constexpr int paramCount() const {
        int n = 0;
        while (n < kMaxParams && params[n] != VarKind::None) ++n;
        return n;
    }
    constexpr bool isByRef(int i) const { return (byRef >> i) & 1; }
};

using MemberTable = std::span<const MemberInfo>;

// The entry with the identifier, or null.
const MemberInfo* findMember(MemberTable table, DISPID id);
// The entry with the name compared without regard to case, or null.
const MemberInfo* findMember(MemberTable table, const QString& name);

constexpr int indexOf(MemberTable table, std::string_view name) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name) return static_cast<int>(i);
    return -1;
}

// True when each member's identifier is `first` plus its position: tables whose identifiers are
// positions assert this, so that moving an entry does not build.
constexpr bool idsFollowPositions(MemberTable table, DISPID first) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].id != first + static_cast<DISPID>(i)) return false;
    return true;
}

// True when no two members share a name or an identifier.
constexpr bool membersAreDistinct(MemberTable table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            if (table[i].id == table[j].id || table[i].name == table[j].name) return false;
    return true;
}

const char* varKindName(VarKind kind);  // "string", "short", ... as the type library writes them

}  // namespace com
