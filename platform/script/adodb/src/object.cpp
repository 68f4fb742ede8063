#include "object.h"

#include "ado/error.h"

namespace adodb {

using namespace oleaut;

namespace {

Variant guarded(const MemberCall& call, DISPID id, WORD flags, std::vector<Variant>& args) {
    try {
        return call(id, flags, args);
    } catch (const AutomationError&) {
        throw;
    } catch (const std::exception& e) {
        throw AutomationError(E_FAIL, QStringLiteral("ADODB"), QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace

Variant invokeMember(com::MemberTable members, DISPID id, WORD flags, std::vector<Variant>& args,
                     const MemberCall& call) {
    const com::MemberInfo* m = com::findMember(members, id);
    if (!m) return guarded(call, id, flags, args);
    const std::size_t own = m->kind == com::MemberKind::Method ? m->paramCount() : 0;
    const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    const std::size_t taken = own + (put && m->kind == com::MemberKind::Property ? 1 : 0);
    if (m->result == com::VarKind::Dispatch && args.size() > taken) {
        std::vector<Variant> mine(args.begin(), args.begin() + std::ptrdiff_t(own));
        std::vector<Variant> rest(args.begin() + std::ptrdiff_t(own), args.end());
        const Variant object = guarded(call, id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, mine);
        if (object.vt() != VT_DISPATCH || !object.dispatch())
            throw AutomationError(DISP_E_BADPARAMCOUNT);
        return object.dispatch()->Invoke(DISPID_VALUE, flags, rest);
    }
    if (m->kind == com::MemberKind::Method && args.size() < own)
        args.resize(own, Variant::missing());
    return guarded(call, id, flags, args);
}

bool given(const Variant& v) {
    return !v.isMissing() && !v.isEmpty();
}

QString textOr(const Variant& v, const QString& fallback) {
    return given(v) ? toBstr(v) : fallback;
}

std::int32_t numberOr(const Variant& v, std::int32_t fallback) {
    return given(v) ? toI4(v) : fallback;
}

void invalidArgument(const char* source) {
    throw ado::DatabaseError(ado::kErrorInvalidArgument, QString::fromLatin1(source),
                             QStringLiteral("Los argumentos son incorrectos, están fuera del "
                                            "intervalo permitido o están en conflicto con otros."));
}

Variant itemsOf(std::int32_t count, const std::function<DispatchPtr(std::int32_t)>& item) {
    std::vector<Variant> items;
    items.reserve(std::size_t(std::max(count, 0)));
    for (std::int32_t i = 0; i < count; ++i) items.emplace_back(item(i));
    return Variant(SafeArray::vector(std::move(items)));
}

}  // namespace adodb
