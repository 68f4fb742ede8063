#include "class_instance.h"
#include "interpreter.h"
#include "operators.h"

namespace script {

using namespace oleaut;

namespace {

ClassInstance* asInstance(const Variant& v) {
    return isObject(v) ? dynamic_cast<ClassInstance*>(v.dispatch().get()) : nullptr;
}

std::vector<std::int32_t> indexesOf(std::vector<Arg>& args) {
    std::vector<std::int32_t> out;
    out.reserve(args.size());
    for (Arg& a : args) {
        if (a.omitted) throw ScriptError(kErrSubscript);
        out.push_back(toLong(a.value.vt() == VT_DISPATCH ? Variant() : a.value));
    }
    return out;
}

}  // namespace

Variant Interpreter::eval(const Expr& e, Frame& f) {
    switch (e.kind) {
        case ExprKind::Literal:
            return e.value;
        case ExprKind::Name:
            return evalName(e, f);
        case ExprKind::Member: {
            std::vector<Arg> none;
            return evalMember(e, f, none, false);
        }
        case ExprKind::Apply:
            return evalApply(e, f, false);
        case ExprKind::Paren:
            return eval(*e.children[0], f);
        case ExprKind::Unary:
            return unaryOperator(e.op, evalValue(*e.children[0], f));
        case ExprKind::Binary:
            return evalBinary(e, f);
        case ExprKind::New:
            return newInstance(e.key, e.name);
        case ExprKind::Me:
            // Outside a class "Me" is the script's module.
            if (!f.me) return Variant(moduleObject());
            return Variant(DispatchPtr(f.me));
        case ExprKind::Nothing:
            return Variant(DispatchPtr());
    }
    return Variant();
}

Variant Interpreter::evalValue(const Expr& e, Frame& f) {
    return defaultValue(eval(e, f));
}

Variant Interpreter::defaultValue(const Variant& v) {
    if (!isObject(v)) return v;
    if (!v.dispatch()) throw ScriptError(kErrObjectNotSet);
    if (ClassInstance* ci = asInstance(v)) {
        if (!ci->cls()->defaultMember) throw ScriptError(kErrNoSuchMember);
        std::vector<Arg> none;
        return defaultValue(invokeClassMember(*ci, ci->cls()->defaultMember->key,
                                              DISPATCH_METHOD | DISPATCH_PROPERTYGET, none));
    }
    const Variant r =
        hostInvoke(*v.dispatch(), DISPID_VALUE, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {});
    return isObject(r) ? defaultValue(r) : r;
}

Variant Interpreter::evalBinary(const Expr& e, Frame& f) {
    if (e.op == Op::Is) {
        const Variant l = eval(*e.children[0], f);
        const Variant r = eval(*e.children[1], f);
        if (!isObject(l) || !isObject(r)) throw ScriptError(kErrObjectRequired);
        return Variant::fromBool(l.dispatch() == r.dispatch());
    }
    const Variant l = evalValue(*e.children[0], f);
    const Variant r = evalValue(*e.children[1], f);
    return binaryOperator(e.op, l, r, isLiteralExpr(*e.children[0]), isLiteralExpr(*e.children[1]));
}

// A name passed as an argument is a variable, made on the spot when it is no other kind of name,
// so that the callee can write into it.
Slot* Interpreter::argumentVariable(const Expr& e, Frame& f) {
    if (Slot* slot = findVariable(e.key, f)) return slot;
    Slot* field = nullptr;
    ProcPtr getter;
    DISPID id = DISPID_UNKNOWN;
    if (m_optionExplicit || (f.me && classMember(*f.me, e.key, true, field, getter)) ||
        findProcedure(e.key) || findItem(e.key) || findGlobalMember(e.name, id) ||
        builtins().contains(e.key))
        return nullptr;
    return &createVariable(e.key, f);
}

Variant Interpreter::evalName(const Expr& e, Frame& f) {
    if (Slot* slot = findVariable(e.key, f)) return slot->get();
    std::vector<Arg> none;
    Slot* field = nullptr;
    ProcPtr getter;
    if (f.me && classMember(*f.me, e.key, true, field, getter) && getter)
        return callProcedure(*getter, f.me, none);
    if (ProcPtr p = findProcedure(e.key)) return callProcedure(*p, nullptr, none);
    if (const NamedItem* item = findItem(e.key)) return Variant(item->object);
    DISPID id = DISPID_UNKNOWN;
    if (const NamedItem* item = findGlobalMember(e.name, id)) {
        return hostInvoke(*item->object, id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {});
    }
    const auto b = builtins().constFind(e.key);
    if (b != builtins().cend()) return callBuiltin(*b, e.name, none, f);
    if (m_optionExplicit) throw ScriptError(kErrUndefinedVariable).about(e.name);
    return Variant();
}

std::vector<Arg> Interpreter::evalArgs(const Expr& apply, Frame& f, std::size_t first) {
    std::vector<Arg> args;
    args.reserve(apply.children.size() - first);
    for (std::size_t i = first; i < apply.children.size(); ++i) {
        Arg a;
        const Expr* x = apply.children[i].get();
        if (!x) {
            a.omitted = true;
            a.value = Variant::missing();
        } else if (Slot* slot = x->kind == ExprKind::Name ? argumentVariable(*x, f) : nullptr) {
            a.ref = &slot->get();
            a.value = *a.ref;
        } else if (x->kind == ExprKind::Apply && x->children[0]->kind == ExprKind::Name &&
                   findVariable(x->children[0]->key, f) &&
                   findVariable(x->children[0]->key, f)->get().isArray()) {
            // An array element passed by reference is written back after the call.
            Variant& holder = findVariable(x->children[0]->key, f)->get();
            std::vector<Arg> idx = evalArgs(*x, f);
            a.indexes = indexesOf(idx);
            a.value = index(holder, idx, x->children[0]->name);
            a.arrayHolder = &holder;
        } else {
            a.value = eval(*x, f);
        }
        args.push_back(std::move(a));
    }
    return args;
}

// A field read without arguments is its value whole (an array, an object); with arguments, an
// element or the default member of what it holds.
Variant Interpreter::fieldValue(Slot& field, std::vector<Arg>& args, const QString& name) {
    if (args.empty()) return field.get();
    return index(field.get(), args, name);
}

Variant Interpreter::index(const Variant& container, std::vector<Arg>& args, const QString& name) {
    if (container.isArray()) {
        const SafeArray& a = container.array();
        if (static_cast<int>(args.size()) != a.dimensions()) throw ScriptError(kErrSubscript);
        try {
            return a.at(indexesOf(args));
        } catch (const AutomationError&) {
            throw ScriptError(kErrSubscript);
        }
    }
    if (isObject(container)) {
        if (!container.dispatch()) throw ScriptError(kErrObjectNotSet);
        if (ClassInstance* ci = asInstance(container)) {
            if (!ci->cls()->defaultMember) throw ScriptError(kErrNoSuchMember).about(name);
            return invokeClassMember(*ci, ci->cls()->defaultMember->key,
                                     DISPATCH_METHOD | DISPATCH_PROPERTYGET, args);
        }
        std::vector<Variant> values;
        for (Arg& a : args) values.push_back(a.value);
        return hostInvoke(*container.dispatch(), DISPID_VALUE,
                          DISPATCH_METHOD | DISPATCH_PROPERTYGET, values);
    }
    if (args.empty()) return container;
    throw ScriptError(kErrTypeMismatch).about(name);
}

Variant Interpreter::evalApply(const Expr& e, Frame& f, bool asStatement) {
    // "(F)(x)" calls F: the parentheses around a name only group it.
    const Expr* first = e.children[0].get();
    if (first->kind == ExprKind::Paren && first->children[0]->kind == ExprKind::Name)
        first = first->children[0].get();
    const Expr& callee = *first;
    std::vector<Arg> args = evalArgs(e, f);
    if (callee.kind == ExprKind::Member) return evalMember(callee, f, args, asStatement);
    if (callee.kind != ExprKind::Name) return index(eval(callee, f), args, callee.name);
    const QString& key = callee.key;
    // Inside a function its own name with an argument list is a recursive call, not its result.
    if (f.proc && key == f.proc->key &&
        (f.proc->kind == ProcKind::Function || f.proc->kind == ProcKind::PropertyGet))
        return callProcedure(*f.proc, f.me, args);
    if (Slot* slot = findVariable(key, f)) return index(slot->get(), args, callee.name);
    Slot* field = nullptr;
    ProcPtr getter;
    if (f.me && classMember(*f.me, key, true, field, getter) && getter)
        return callProcedure(*getter, f.me, args);
    if (ProcPtr p = findProcedure(key)) return callProcedure(*p, nullptr, args);
    if (const NamedItem* item = findItem(key))
        return index(Variant(item->object), args, callee.name);
    DISPID id = DISPID_UNKNOWN;
    if (const NamedItem* item = findGlobalMember(callee.name, id))
        return hostCallWithArgs(*item->object, id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args);
    const auto b = builtins().constFind(key);
    if (b != builtins().cend()) return callBuiltin(*b, callee.name, args, f);
    throw ScriptError(kErrTypeMismatch).about(callee.name);
}

Variant Interpreter::objectOf(const Expr* base, Frame& f, const Expr& at) {
    Variant object;
    if (!base) {
        // ".x" outside a With block.
        if (f.withObjects.empty()) throw ScriptError(kErrInvalidReference);
        object = f.withObjects.back();
    } else {
        object = eval(*base, f);
    }
    if (!isObject(object)) {
        const QString what = base && base->kind == ExprKind::Name ? base->name : at.name;
        throw ScriptError(kErrObjectRequired).about(what);
    }
    if (!object.dispatch()) throw ScriptError(kErrObjectNotSet);
    return object;
}

Variant Interpreter::evalMember(const Expr& e, Frame& f, std::vector<Arg>& args, bool) {
    const Variant object = objectOf(e.children[0].get(), f, e);
    if (ClassInstance* ci = asInstance(object)) {
        const bool inside = f.me.get() == ci;
        Slot* field = nullptr;
        ProcPtr getter;
        if (!classMember(*ci, e.key, inside, field, getter))
            throw ScriptError(kErrNoSuchMember).about(e.name);
        if (getter)
            return callProcedure(*getter,
                                 std::static_pointer_cast<ClassInstance>(object.dispatch()), args);
        if (field) return fieldValue(*field, args, e.name);
        throw ScriptError(kErrNoSuchMember).about(e.name);
    }
    return callObject(object, e.name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args);
}

void Interpreter::assign(const Stmt& s, Frame& f) {
    if (s.isSet) {
        Variant v = eval(*s.value, f);
        if (!isObject(v)) throw ScriptError(kErrObjectRequired);
        assignTo(*s.target, std::move(v), true, f);
    } else {
        assignTo(*s.target, evalValue(*s.value, f), false, f);
    }
}

void Interpreter::storeElement(Variant& holder, std::vector<Arg>& args, Variant value) {
    if (!holder.isArray()) throw ScriptError(kErrTypeMismatch);
    SafeArray& a = holder.array();
    if (static_cast<int>(args.size()) != a.dimensions()) throw ScriptError(kErrSubscript);
    try {
        a.at(indexesOf(args)) = std::move(value);
    } catch (const AutomationError&) {
        throw ScriptError(kErrSubscript);
    }
}

void Interpreter::assignTo(const Expr& target, Variant value, bool isSet, Frame& f) {
    const WORD put = isSet ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    if (target.kind == ExprKind::Name) {
        if (Slot* slot = findVariable(target.key, f)) {
            if (slot->isConst) throw ScriptError(kErrIllegalAssignment).about(target.name);
            slot->get() = std::move(value);
            return;
        }
        Slot* field = nullptr;
        ProcPtr getter;
        if (f.me &&
            (f.me->cls()->letters.count(target.key) || f.me->cls()->setters.count(target.key))) {
            std::vector<Arg> none;
            putClassMember(*f.me, target.key, true, isSet, none, std::move(value));
            return;
        }
        if (findProcedure(target.key) || findItem(target.key) ||
            (f.me && classMember(*f.me, target.key, true, field, getter)))
            throw ScriptError(kErrIllegalAssignment).about(target.name);
        DISPID id = DISPID_UNKNOWN;
        if (const NamedItem* item = findGlobalMember(target.name, id)) {
            hostInvoke(*item->object, id, put, {value});
            return;
        }
        if (builtins().contains(target.key))
            throw ScriptError(kErrIllegalAssignment).about(target.name);
        createVariable(target.key, f).get() = std::move(value);
        return;
    }
    if (target.kind == ExprKind::Member) {
        const Variant object = objectOf(target.children[0].get(), f, target);
        std::vector<Arg> none;
        if (ClassInstance* ci = asInstance(object)) {
            putClassMember(*ci, target.key, f.me.get() == ci, isSet, none, std::move(value));
            return;
        }
        none.push_back(Arg{value});
        callObject(object, target.name, put, none);
        return;
    }
    if (target.kind != ExprKind::Apply) throw ScriptError(kErrIllegalAssignment);
    const Expr& callee = *target.children[0];
    std::vector<Arg> args = evalArgs(target, f);
    if (callee.kind == ExprKind::Member) {
        const Variant object = objectOf(callee.children[0].get(), f, callee);
        if (ClassInstance* ci = asInstance(object)) {
            putClassMember(*ci, callee.key, f.me.get() == ci, isSet, args, std::move(value));
            return;
        }
        args.push_back(Arg{value});
        callObject(object, callee.name, put, args);
        return;
    }
    if (callee.kind != ExprKind::Name) throw ScriptError(kErrIllegalAssignment);
    if (Slot* slot = findVariable(callee.key, f)) {
        Variant& holder = slot->get();
        if (holder.isArray()) return storeElement(holder, args, std::move(value));
        if (!isObject(holder)) throw ScriptError(kErrTypeMismatch).about(callee.name);
        if (!holder.dispatch()) throw ScriptError(kErrObjectNotSet);
        if (ClassInstance* ci = asInstance(holder)) {
            if (!ci->cls()->defaultMember) throw ScriptError(kErrNoSuchMember);
            putClassMember(*ci, ci->cls()->defaultMember->key, false, isSet, args,
                           std::move(value));
            return;
        }
        std::vector<Variant> values;
        for (Arg& a : args) values.push_back(a.value);
        values.push_back(value);
        hostInvoke(*holder.dispatch(), DISPID_VALUE, put, values);
        return;
    }
    if (f.me &&
        (f.me->cls()->letters.count(callee.key) || f.me->cls()->setters.count(callee.key))) {
        putClassMember(*f.me, callee.key, true, isSet, args, std::move(value));
        return;
    }
    std::vector<Variant> values;
    for (Arg& a : args) values.push_back(a.value);
    values.push_back(value);
    // An object added by name takes an indexed assignment on its default member.
    if (const NamedItem* item = findItem(callee.key)) {
        hostInvoke(*item->object, DISPID_VALUE, put, values);
        return;
    }
    DISPID id = DISPID_UNKNOWN;
    if (const NamedItem* item = findGlobalMember(callee.name, id)) {
        hostInvoke(*item->object, id, put, values);
        return;
    }
    if (m_optionExplicit) throw ScriptError(kErrUndefinedVariable).about(callee.name);
    throw ScriptError(kErrTypeMismatch).about(callee.name);
}

}  // namespace script
