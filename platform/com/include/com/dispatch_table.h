#pragma once
// Binding a dispatch table to C++ member functions. Each binding names its member; the member's
// identifier, kind and types come from the table and are checked against the function's
// signature at compile time:
//
//   const com::DispatchTable<CToString>& CToString::dispatchTable() {
//       static const com::DispatchTable<CToString> table(kMiembrosToString, {
//           com::method<kMiembrosToString, "Convertir", &CToString::Convertir>(),
//       });
//       return table;
//   }
//
// A class then inherits com::Dispatch<Class, Interface>, which answers GetIDsOfNames and Invoke
// from that table. Arguments are coerced to the declared types as the automation runtime does
// (a VT_BOOL true becomes the short -1, a long that fits becomes a short); a table member without
// exactly one binding makes the table's construction throw, so it fails the first test that
// creates such an object.

#include "com/member_table.h"
#include "oleaut/convert.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace com {

// A member's name as a template argument.
template <std::size_t N>
struct FixedName {
    char text[N]{};
    constexpr FixedName(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

template <class T>
struct MemberBinding {
    DISPID id = 0;
    // A method call, or a property's get.
    oleaut::Variant (*call)(T& self, std::vector<oleaut::Variant>& args) = nullptr;
    // A property's put.
    void (*put)(T& self, const oleaut::Variant& value) = nullptr;
};

namespace detail {

template <class A>
constexpr VarKind kindOf() {
    using B = std::remove_cvref_t<A>;
    if constexpr (std::is_void_v<B>)
        return VarKind::None;
    else if constexpr (std::is_same_v<B, QString>)
        return VarKind::String;
    else if constexpr (std::is_same_v<B, std::int16_t>)
        return VarKind::Short;
    else if constexpr (std::is_same_v<B, std::int32_t>)
        return VarKind::Long;
    else if constexpr (std::is_same_v<B, double>)
        return VarKind::Double;
    else if constexpr (std::is_same_v<B, bool>)
        return VarKind::Bool;
    else if constexpr (std::is_same_v<B, oleaut::DispatchPtr>)
        return VarKind::Dispatch;
    else if constexpr (std::is_same_v<B, oleaut::Variant>)
        return VarKind::Variant;
    else
        static_assert(sizeof(B) == 0, "a type that automation members cannot take");
}

template <class A>
constexpr bool isByRef() {
    return std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;
}

// The value of an argument as the declared type.
oleaut::DispatchPtr toDispatch(const oleaut::Variant& v);

template <class B>
B fromVariant(const oleaut::Variant& v) {
    if constexpr (std::is_same_v<B, QString>)
        return oleaut::toBstr(v);
    else if constexpr (std::is_same_v<B, std::int16_t>)
        return oleaut::toI2(v);
    else if constexpr (std::is_same_v<B, std::int32_t>)
        return oleaut::toI4(v);
    else if constexpr (std::is_same_v<B, double>)
        return oleaut::toR8(v);
    else if constexpr (std::is_same_v<B, bool>)
        return oleaut::toBool(v);
    else if constexpr (std::is_same_v<B, oleaut::DispatchPtr>)
        return toDispatch(v);
    else
        return v;
}

template <class B>
oleaut::Variant toVariant(B value) {
    if constexpr (std::is_same_v<B, bool>)
        return oleaut::Variant::fromBool(value);
    else
        return oleaut::Variant(std::move(value));
}

template <class F>
struct Signature;
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)> {};

template <class Tuple, std::size_t... I>
constexpr bool paramsMatch(const MemberInfo& m, std::index_sequence<I...>) {
    return m.paramCount() == sizeof...(I) &&
           ((kindOf<std::tuple_element_t<I, Tuple>>() == m.params[I] &&
             isByRef<std::tuple_element_t<I, Tuple>>() == m.isByRef(I)) &&
            ...);
}

template <auto fn>
constexpr bool methodMatches(const MemberInfo& m) {
    using S = Signature<decltype(fn)>;
    using Args = typename S::Args;
    return m.kind == MemberKind::Method && kindOf<typename S::Result>() == m.result &&
           paramsMatch<Args>(m, std::make_index_sequence<std::tuple_size_v<Args>>{});
}

template <auto fn>
oleaut::Variant callMethod(typename Signature<decltype(fn)>::Class& self,
                           std::vector<oleaut::Variant>& args) {
    using S = Signature<decltype(fn)>;
    using Args = typename S::Args;
    constexpr std::size_t arity = std::tuple_size_v<Args>;
    if (args.size() != arity) throw oleaut::AutomationError(oleaut::DISP_E_BADPARAMCOUNT);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        // Braces convert left to right, so the first bad argument is the one reported.
        std::tuple<std::remove_cvref_t<std::tuple_element_t<I, Args>>...> values{
            fromVariant<std::remove_cvref_t<std::tuple_element_t<I, Args>>>(args[I])...};
        oleaut::Variant result;
        if constexpr (std::is_void_v<typename S::Result>)
            (self.*fn)(std::get<I>(values)...);
        else
            result = toVariant((self.*fn)(std::get<I>(values)...));
        // Arguments passed by reference go back to the caller's array.
        ((isByRef<std::tuple_element_t<I, Args>>() ? void(args[I] = toVariant(std::get<I>(values)))
                                                   : void()),
         ...);
        return result;
    }
    (std::make_index_sequence<arity>{});
}

template <auto get>
oleaut::Variant callGetter(typename Signature<decltype(get)>::Class& self,
                           std::vector<oleaut::Variant>& args) {
    if (!args.empty()) throw oleaut::AutomationError(oleaut::DISP_E_BADPARAMCOUNT);
    return toVariant((self.*get)());
}

template <auto put>
void callSetter(typename Signature<decltype(put)>::Class& self, const oleaut::Variant& value) {
    using Arg = std::tuple_element_t<0, typename Signature<decltype(put)>::Args>;
    (self.*put)(fromVariant<std::remove_cvref_t<Arg>>(value));
}

template <const auto& table, FixedName name>
constexpr const MemberInfo& memberNamed() {
    constexpr int index = indexOf(table, name.view());
    static_assert(index >= 0, "the member is not in the dispatch table");
    return table[index];
}

}  // namespace detail

// A method of the table bound to a member function whose types are the member's.
template <const auto& table, FixedName name, auto fn>
constexpr auto method() {
    constexpr const MemberInfo& m = detail::memberNamed<table, name>();
    static_assert(detail::methodMatches<fn>(m),
                  "the function's kind or types differ from the dispatch table's");
    using C = typename detail::Signature<decltype(fn)>::Class;
    return MemberBinding<C>{m.id, &detail::callMethod<fn>, nullptr};
}

// A property of the table bound to its get and put functions.
template <const auto& table, FixedName name, auto get, auto put>
constexpr auto property() {
    constexpr const MemberInfo& m = detail::memberNamed<table, name>();
    using G = detail::Signature<decltype(get)>;
    using P = detail::Signature<decltype(put)>;
    static_assert(m.kind == MemberKind::Property, "the member is not a property");
    static_assert(std::tuple_size_v<typename G::Args> == 0 &&
                      detail::kindOf<typename G::Result>() == m.result,
                  "the get function's type differs from the dispatch table's");
    static_assert(std::tuple_size_v<typename P::Args> == 1 && std::is_void_v<typename P::Result> &&
                      detail::kindOf<std::tuple_element_t<0, typename P::Args>>() == m.result,
                  "the put function's type differs from the dispatch table's");
    return MemberBinding<typename G::Class>{m.id, &detail::callGetter<get>,
                                            &detail::callSetter<put>};
}

template <class T>
class DispatchTable {
public:
    DispatchTable(MemberTable members, std::vector<MemberBinding<T>> bindings)
        : m_members(members), m_bindings(std::move(bindings)) {
        if (m_bindings.size() != m_members.size())
            throw std::logic_error("every member of the dispatch table needs one binding");
        std::sort(m_bindings.begin(), m_bindings.end(),
                  [](const auto& a, const auto& b) { return a.id < b.id; });
        for (const MemberInfo& m : m_members)
            if (!binding(m.id)) throw std::logic_error("a dispatch member has no binding");
    }

    MemberTable members() const { return m_members; }

    DISPID GetIDsOfNames(const QString& name) const {
        const MemberInfo* m = findMember(m_members, name);
        return m ? m->id : oleaut::DISPID_UNKNOWN;
    }

    // As IDispatch::Invoke; `args` may be changed where members take them by reference.
    oleaut::Variant Invoke(T& self, DISPID id, WORD flags,
                           std::vector<oleaut::Variant>& args) const {
        const MemberInfo* m = findMember(m_members, id);
        const MemberBinding<T>* b = binding(id);
        if (!m || !b) throw oleaut::AutomationError(oleaut::DISP_E_MEMBERNOTFOUND);
        if (m->kind == MemberKind::Property &&
            (flags & (oleaut::DISPATCH_PROPERTYPUT | oleaut::DISPATCH_PROPERTYPUTREF))) {
            if (args.size() != 1) throw oleaut::AutomationError(oleaut::DISP_E_BADPARAMCOUNT);
            b->put(self, args.front());
            return {};
        }
        if (!(flags & (oleaut::DISPATCH_METHOD | oleaut::DISPATCH_PROPERTYGET)))
            throw oleaut::AutomationError(oleaut::DISP_E_MEMBERNOTFOUND);
        return b->call(self, args);
    }

private:
    const MemberBinding<T>* binding(DISPID id) const {
        auto it = std::lower_bound(m_bindings.begin(), m_bindings.end(), id,
                                   [](const auto& b, DISPID v) { return b.id < v; });
        return it != m_bindings.end() && it->id == id ? &*it : nullptr;
    }
    MemberTable m_members;
    std::vector<MemberBinding<T>> m_bindings;
};

// GetIDsOfNames and Invoke of an object from its class's table (`static const
// DispatchTable<T>& T::dispatchTable()`); `Interface` is oleaut::IDispatch or an interface
// derived from it whose own methods the class implements for early binding.
template <class T, class Interface = oleaut::IDispatch>
class Dispatch : public Interface {
public:
    DISPID GetIDsOfNames(const QString& name) override {
        return T::dispatchTable().GetIDsOfNames(name);
    }
    oleaut::Variant Invoke(DISPID id, WORD flags,
                           const std::vector<oleaut::Variant>& args) override {
        std::vector<oleaut::Variant> copy(args);
        return T::dispatchTable().Invoke(static_cast<T&>(*this), id, flags, copy);
    }
    oleaut::Variant InvokeByRef(DISPID id, WORD flags,
                                std::vector<oleaut::Variant>& args) override {
        return T::dispatchTable().Invoke(static_cast<T&>(*this), id, flags, args);
    }
};

}  // namespace com
