#pragma once
// The dispatch interface: members found by name (without regard to case) and invoked by
// dispatch identifier, as method, property get or property put.

#include "oleaut/error.h"
#include "oleaut/variant.h"

#include <QString>

#include <vector>

namespace oleaut {

typedef std::int32_t DISPID;
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_PROPERTYPUT = -3;
constexpr DISPID DISPID_NEWENUM = -4;

enum : WORD {
    DISPATCH_METHOD = 0x1,
    DISPATCH_PROPERTYGET = 0x2,
    DISPATCH_PROPERTYPUT = 0x4,
    DISPATCH_PROPERTYPUTREF = 0x8,
};

class IDispatch : public std::enable_shared_from_this<IDispatch> {
public:
    virtual ~IDispatch() = default;

    // The member's dispatch identifier, or DISPID_UNKNOWN when the object has no such member.
    virtual DISPID GetIDsOfNames(const QString& name) = 0;

    // Calls a member. `args` are positional in the order written by the caller (first argument
    // first); a property put passes its index arguments, if any, then the new value last.
    // Failures throw AutomationError (DISP_E_MEMBERNOTFOUND, DISP_E_BADPARAMCOUNT,
    // DISP_E_TYPEMISMATCH, or the member's own error with its description).
    virtual Variant Invoke(DISPID id, WORD flags, const std::vector<Variant>& args) = 0;

    // As Invoke, for a caller that passes its arguments by reference (a script passing its
    // variables): a member that takes an argument by reference leaves the new value in `args`.
    // Objects without such members need not override it: the arguments then come back as given.
    virtual Variant InvokeByRef(DISPID id, WORD flags, std::vector<Variant>& args) {
        return Invoke(id, flags, args);
    }

    // The name its type information gives the object's interface (what GetTypeInfo and
    // GetDocumentation answer); empty for an object without type information.
    virtual QString GetTypeName() { return QString(); }
};

// Late binding by name: the lookup, then the call; an unknown name throws DISP_E_UNKNOWNNAME.
Variant invokeByName(IDispatch& object, const QString& name, WORD flags,
                     const std::vector<Variant>& args = {});

}  // namespace oleaut
