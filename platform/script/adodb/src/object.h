#pragma once
// What every object of the data-access server shares: calls through its dispatch table with
// ADO's optional arguments and default members, and the helpers its members read arguments with.

#include "com/dispatch_table.h"
#include "com/inproc_server.h"

#include <algorithm>
#include <functional>

namespace adodb {

using oleaut::DispatchPtr;
using oleaut::Variant;

com::InprocModule& adodbModule();
// The name of the interface whose members these are, from the server's type library.
QString interfaceName(com::MemberTable members);

// Calls member `id` through `call` as the automation runtime would for ADO's interfaces: omitted
// trailing optional arguments reach the member as missing values; arguments beyond the ones a
// member takes go to the default member of the object it returns (rs.Fields("x"), rs("x") = v);
// and failures other than automation errors become E_FAIL instead of leaving the server.
// Arguments the member takes by reference come back in `args`.
using MemberCall = std::function<Variant(oleaut::DISPID, WORD, std::vector<Variant>&)>;
Variant invokeMember(com::MemberTable members, oleaut::DISPID id, WORD flags,
                     std::vector<Variant>& args, const MemberCall& call);

template <class T>
class Object : public com::Dispatch<T> {
public:
    Variant Invoke(oleaut::DISPID id, WORD flags, const std::vector<Variant>& args) override {
        std::vector<Variant> copy(args);
        return InvokeByRef(id, flags, copy);
    }
    QString GetTypeName() override { return interfaceName(T::dispatchTable().members()); }
    Variant InvokeByRef(oleaut::DISPID id, WORD flags, std::vector<Variant>& args) override {
        return invokeMember(T::dispatchTable().members(), id, flags, args,
                            [this](oleaut::DISPID i, WORD f, std::vector<Variant>& a) {
                                return T::dispatchTable().Invoke(static_cast<T&>(*this), i, f, a);
                            });
    }
};

// An optional argument: absent when missing (or Empty, as scripts pass an unset variable).
bool given(const Variant& v);
QString textOr(const Variant& v, const QString& fallback = {});
std::int32_t numberOr(const Variant& v, std::int32_t fallback);

[[noreturn]] void invalidArgument(const char* source);

// The collections' enumeration for For Each: their items as an array.
Variant itemsOf(std::int32_t count, const std::function<DispatchPtr(std::int32_t)>& item);

}  // namespace adodb
