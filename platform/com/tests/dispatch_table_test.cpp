// Binding a table to member functions: what the binding does beyond the bus tests' calls.

#include "com/dispatch_table.h"
#include "test_objects.h"

#include <gtest/gtest.h>

namespace {

using oleaut::AutomationError;
using oleaut::Variant;

HRESULT errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AutomationError& e) {
        return e.code();
    }
    return oleaut::S_OK;
}

TEST(DispatchTable, InvokeFlagsSelectTheMembersForm) {
    comtest::CServidor s;
    struct Case {
        oleaut::DISPID id;
        WORD flags;
        std::vector<Variant> args;
        HRESULT code;
    } cases[] = {
        {1, oleaut::DISPATCH_PROPERTYPUT, {"a"}, oleaut::S_OK},
        {1, oleaut::DISPATCH_PROPERTYGET, {}, oleaut::S_OK},
        // Scripts read a property or call a method with both flags.
        {1, oleaut::DISPATCH_METHOD | oleaut::DISPATCH_PROPERTYGET, {}, oleaut::S_OK},
        {2, oleaut::DISPATCH_METHOD | oleaut::DISPATCH_PROPERTYGET, {1, 2}, oleaut::S_OK},
        {1, oleaut::DISPATCH_PROPERTYPUT, {}, oleaut::DISP_E_BADPARAMCOUNT},
        {1, oleaut::DISPATCH_PROPERTYGET, {"x"}, oleaut::DISP_E_BADPARAMCOUNT},
        {2, oleaut::DISPATCH_PROPERTYPUT, {1}, oleaut::DISP_E_MEMBERNOTFOUND},
        {3, oleaut::DISPATCH_METHOD, {70000}, oleaut::DISP_E_OVERFLOW},
        {4, oleaut::DISPATCH_METHOD, {3}, oleaut::DISP_E_TYPEMISMATCH},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { s.Invoke(c.id, c.flags, c.args); }), c.code)
            << "id " << c.id << " flags " << c.flags;
    EXPECT_EQ(s.Invoke(1, oleaut::DISPATCH_PROPERTYGET, {}), Variant("a"));
}

TEST(DispatchTable, NoObjectIsNothingOrEmpty) {
    comtest::CServidor s;
    for (const Variant& none : {Variant(oleaut::DispatchPtr()), Variant(), Variant::missing()}) {
        s.Invoke(4, oleaut::DISPATCH_METHOD, {Variant(std::make_shared<comtest::CServidor>())});
        s.Invoke(4, oleaut::DISPATCH_METHOD, {none});
        EXPECT_EQ(s.TieneNotificacion(), 0) << none.vt();
    }
}

// A by-reference text is handed to the member and what it leaves is given back.
struct Contador {
    static inline constexpr com::MemberInfo kTabla[] = {
        {1, "Limpiar", com::MemberKind::Method, com::VarKind::Long, {com::VarKind::String}, 0b1},
    };
    std::int32_t Limpiar(QString& texto) {
        const auto n = static_cast<std::int32_t>(texto.size());
        texto = texto.trimmed();
        return n;
    }
};

TEST(DispatchTable, ByReferenceArgumentsGoBackToTheArgumentArray) {
    const com::DispatchTable<Contador> table(
        Contador::kTabla, {com::method<Contador::kTabla, "Limpiar", &Contador::Limpiar>()});
    Contador c;
    std::vector<Variant> args{Variant(" a ")};
    EXPECT_EQ(table.Invoke(c, 1, oleaut::DISPATCH_METHOD, args), Variant(3));
    EXPECT_EQ(args[0], Variant("a"));
}

TEST(DispatchTable, EveryMemberNeedsExactlyOneBinding) {
    using T = comtest::CServidor;
    const auto sumar = com::method<comtest::kMiembrosServidor, "Sumar", &T::Sumar>();
    EXPECT_THROW(com::DispatchTable<T>(comtest::kMiembrosServidor, {sumar}), std::logic_error);
    std::vector<com::MemberBinding<T>> twice(std::size(comtest::kMiembrosServidor), sumar);
    EXPECT_THROW(com::DispatchTable<T>(comtest::kMiembrosServidor, twice), std::logic_error);
}

}  // namespace
