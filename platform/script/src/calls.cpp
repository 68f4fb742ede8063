#include "class_instance.h"
#include "dictionary_impl.h"
#include "interpreter.h"
#include "module_object.h"

namespace script {

using namespace oleaut;

namespace {

// Bounds that keep a runaway recursion from exhausting the host's stack: the bytes of stack a
// run may use, and the nesting of procedure calls.
constexpr std::ptrdiff_t kStackBudget = 2 * 1024 * 1024;
constexpr int kMaxCallDepth = 3000;
// A host call this long is taken for the host's own time (see hostInvoke).
constexpr auto kLongCall = std::chrono::milliseconds(500);

struct DepthCount {
    explicit DepthCount(int& d) : depth(d) { ++depth; }
    ~DepthCount() { --depth; }
    int& depth;
};

// An array element passed by reference gets the value the call left for it.
void writeBackElement(Arg& a, const Variant& value) {
    if (!a.arrayHolder || !a.arrayHolder->isArray()) return;
    try {
        a.arrayHolder->array().at(a.indexes) = value;
    } catch (const AutomationError&) {
        // The call shrank the array: the element is gone, so is the write-back.
    }
}

}  // namespace

Slot* Interpreter::findVariable(const QString& key, Frame& f) {
    if (f.proc) {
        const auto it = f.locals.find(key);
        if (it != f.locals.end()) return &it->second;
    }
    if (f.me) {
        const auto it = f.me->fields().find(key);
        if (it != f.me->fields().end()) return &it->second;
    }
    const auto it = m_globals.find(key);
    return it == m_globals.end() ? nullptr : &it->second;
}

Slot& Interpreter::createVariable(const QString& key, Frame& f) {
    if (m_optionExplicit) throw ScriptError(kErrUndefinedVariable).about(key);
    return f.proc ? f.locals[key] : m_globals[key];
}

ProcPtr Interpreter::findProcedure(const QString& key) const {
    const auto it = m_procedures.find(key);
    return it == m_procedures.end() ? nullptr : it->second;
}

const NamedItem* Interpreter::findItem(const QString& key) const {
    for (const NamedItem& item : items)
        if (item.key == key) return &item;
    return nullptr;
}

const NamedItem* Interpreter::findGlobalMember(const QString& name, DISPID& id) const {
    for (const NamedItem& item : items) {
        if (!item.globalMembers || !item.object) continue;
        id = item.object->GetIDsOfNames(name);
        if (id != DISPID_UNKNOWN) return &item;
    }
    return nullptr;
}

Variant Interpreter::callProcedure(const Procedure& p, std::shared_ptr<ClassInstance> me,
                                   std::vector<Arg>& args) {
    char probe = 0;
    if (m_callDepth >= kMaxCallDepth || (m_stackBase && m_stackBase - &probe > kStackBudget))
        throw ScriptError(kErrOutOfStack);
    DepthCount depth(m_callDepth);
    if (args.size() != p.params.size()) throw ScriptError(kErrWrongArgCount).about(p.name);
    Frame frame;
    frame.proc = &p;
    frame.me = std::move(me);
    for (std::size_t i = 0; i < args.size(); ++i) {
        Slot& slot = frame.locals[p.params[i].key];
        Arg& a = args[i];
        if (p.params[i].byVal || a.omitted)
            slot.value = a.value;
        else if (a.ref)
            slot.ref = a.ref;
        else
            slot.ref = &a.value;  // a temporary, or an array element written back below
    }
    const bool returnsValue = p.kind == ProcKind::Function || p.kind == ProcKind::PropertyGet;
    if (returnsValue) frame.locals.try_emplace(p.key);
    for (const QString& key : p.locals) frame.locals.try_emplace(key);
    execBlock(p.body, frame);
    for (std::size_t i = 0; i < args.size(); ++i) {
        Arg& a = args[i];
        if (!p.params[i].byVal && !a.ref) writeBackElement(a, a.value);
    }
    return returnsValue ? frame.locals[p.key].get() : Variant();
}

// A call that keeps the host busy for long (a question to the user, a slow query) is the host's
// time, not the script's: it does not count towards the time limit, which is there to stop
// scripts that loop. Quick calls count, so a loop of them still ends.
Variant Interpreter::hostInvoke(IDispatch& object, DISPID id, WORD flags,
                                const std::vector<Variant>& values) {
    std::vector<Variant> copy(values);
    return hostInvoke(object, id, flags, copy);
}

Variant Interpreter::hostInvoke(IDispatch& object, DISPID id, WORD flags,
                                std::vector<Variant>& values) {
    HostTime credit(*this);
    try {
        return object.InvokeByRef(id, flags, values);
    } catch (const AutomationError& a) {
        throw fromAutomation(a);
    }
}

Interpreter::HostTime::~HostTime() {
    const auto spent = std::chrono::steady_clock::now() - start;
    if (spent >= kLongCall) in.m_deadline += spent;
}

Variant Interpreter::callObject(const Variant& object, const QString& name, WORD flags,
                                std::vector<Arg>& args) {
    if (!object.dispatch()) throw ScriptError(kErrObjectNotSet);
    if (auto* ci = dynamic_cast<ClassInstance*>(object.dispatch().get()))
        return invokeClassMember(*ci, name.toUpper(), flags, args);
    const DISPID id = object.dispatch()->GetIDsOfNames(name);
    if (id == DISPID_UNKNOWN) throw ScriptError(kErrNoSuchMember).about(name);
    try {
        return hostCallWithArgs(*object.dispatch(), id, flags, args);
    } catch (ScriptError& e) {
        if (e.number == kErrNoSuchMember) e.about(name);
        throw;
    }
}

Variant Interpreter::hostCallWithArgs(IDispatch& object, DISPID id, WORD flags,
                                      std::vector<Arg>& args) {
    std::vector<Variant> values;
    values.reserve(args.size());
    for (Arg& a : args) values.push_back(a.value);
    const Variant result = hostInvoke(object, id, flags, values);
    for (std::size_t i = 0; i < args.size() && i < values.size(); ++i) {
        Arg& a = args[i];
        if (a.ref)
            *a.ref = values[i];
        else
            writeBackElement(a, values[i]);
    }
    return result;
}

Variant Interpreter::callBuiltin(const Builtin& b, const QString& name, std::vector<Arg>& args,
                                 Frame& f) {
    m_callerFrame = &f;
    const int n = static_cast<int>(args.size());
    if (n < b.minArgs || n > b.maxArgs) throw ScriptError(kErrWrongArgCount).about(name);
    std::vector<Variant> values;
    values.reserve(args.size());
    for (Arg& a : args) values.push_back(std::move(a.value));
    return b.run(*this, values);
}

bool Interpreter::classMember(ClassInstance& obj, const QString& key, bool insideClass,
                              Slot*& field, ProcPtr& getter) const {
    const ClassDef& cls = *obj.cls();
    for (const FieldDecl& fd : cls.fields) {
        if (fd.decl.key != key) continue;
        if (!fd.isPublic && !insideClass) return false;
        field = &obj.fields()[key];
        return true;
    }
    for (const auto* table : {&cls.getters, &cls.methods}) {
        const auto it = table->find(key);
        if (it != table->end() && (it->second->isPublic || insideClass)) {
            getter = it->second;
            return true;
        }
    }
    // A property with only Let or Set can be written, not read.
    for (const auto* table : {&cls.letters, &cls.setters}) {
        const auto it = table->find(key);
        if (it != table->end() && (it->second->isPublic || insideClass)) return true;
    }
    return false;
}

void Interpreter::putClassMember(ClassInstance& obj, const QString& key, bool insideClass,
                                 bool isSet, std::vector<Arg>& args, Variant value) {
    const ClassDef& cls = *obj.cls();
    for (const FieldDecl& fd : cls.fields) {
        if (fd.decl.key != key || (!fd.isPublic && !insideClass)) continue;
        Variant& holder = obj.fields()[key].get();
        if (args.empty())
            holder = std::move(value);
        else
            storeElement(holder, args, std::move(value));
        return;
    }
    const auto& table = isSet ? cls.setters : cls.letters;
    const auto it = table.find(key);
    if (it == table.end() || (!it->second->isPublic && !insideClass))
        throw ScriptError(kErrNoSuchMember).about(key);
    args.push_back(Arg{std::move(value)});
    callProcedure(*it->second, std::static_pointer_cast<ClassInstance>(obj.shared_from_this()),
                  args);
}

Variant Interpreter::invokeClassMember(ClassInstance& obj, const QString& key, WORD flags,
                                       std::vector<Arg>& args) {
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        if (args.empty()) throw ScriptError(kErrWrongArgCount);
        Variant value = std::move(args.back().value);
        args.pop_back();
        putClassMember(obj, key, false, (flags & DISPATCH_PROPERTYPUTREF) != 0, args,
                       std::move(value));
        return Variant();
    }
    Slot* field = nullptr;
    ProcPtr getter;
    if (!classMember(obj, key, false, field, getter))
        throw ScriptError(kErrNoSuchMember).about(key);
    if (getter)
        return callProcedure(*getter,
                             std::static_pointer_cast<ClassInstance>(obj.shared_from_this()), args);
    if (field) return fieldValue(*field, args, key);
    throw ScriptError(kErrNoSuchMember).about(key);
}

oleaut::DispatchPtr Interpreter::moduleObject() {
    if (!m_moduleObject) m_moduleObject = std::make_shared<ModuleObject>(*this);
    return m_moduleObject;
}

Variant Interpreter::callModuleMember(const QString& key, WORD flags,
                                      std::vector<Variant>& values) {
    try {
        std::vector<Arg> args(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) args[i].value = values[i];
        if (ProcPtr p = findProcedure(key)) {
            const Variant result = callProcedure(*p, nullptr, args);
            for (std::size_t i = 0; i < values.size(); ++i) values[i] = args[i].value;
            return result;
        }
        const auto it = m_globals.find(key);
        if (it == m_globals.end()) throw ScriptError(kErrNoSuchMember).about(key);
        if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
            if (values.size() != 1 || it->second.isConst) throw ScriptError(kErrIllegalAssignment);
            it->second.get() = values.front();
            return Variant();
        }
        return index(it->second.get(), args, key);
    } catch (const ScriptError& e) {
        throw toAutomation(e);
    }
}

Variant Interpreter::newInstance(const QString& key, const QString& name) {
    const auto it = m_classes.find(key);
    if (it == m_classes.end()) throw ScriptError(kErrClassNotDefined).about(name);
    auto obj = std::make_shared<ClassInstance>(it->second, *this);
    Frame f;
    for (const FieldDecl& fd : it->second->fields) {
        if (fd.decl.bounds.empty() && !fd.decl.isArray) continue;
        std::vector<std::int32_t> uppers;
        for (const ExprPtr& b : fd.decl.bounds) uppers.push_back(toLong(evalValue(*b, f)));
        obj->fields()[fd.decl.key].value = Variant(makeArray(uppers));
    }
    const auto init = it->second->methods.find(QStringLiteral("CLASS_INITIALIZE"));
    if (init != it->second->methods.end()) {
        std::vector<Arg> none;
        callProcedure(*init->second, obj, none);
    }
    return Variant(DispatchPtr(obj));
}

std::vector<Variant> Interpreter::enumerate(const Variant& collection) {
    if (collection.isArray()) return collection.array().elements();
    if (!isObject(collection)) throw ScriptError(kErrNotACollection);
    if (!collection.dispatch()) throw ScriptError(kErrObjectNotSet);
    if (dynamic_cast<ClassInstance*>(collection.dispatch().get()))
        throw ScriptError(kErrNotACollection);
    Variant items;
    try {
        items = collection.dispatch()->Invoke(DISPID_NEWENUM,
                                              DISPATCH_METHOD | DISPATCH_PROPERTYGET, {});
    } catch (const AutomationError&) {
        throw ScriptError(kErrNotACollection);
    }
    if (!items.isArray()) throw ScriptError(kErrNotACollection);
    return items.array().elements();
}

QString Interpreter::typeNameOf(const Variant& v) const {
    if (!isObject(v) || !v.dispatch()) return typeName(v);
    if (auto* ci = dynamic_cast<ClassInstance*>(v.dispatch().get())) return ci->cls()->name;
    if (v.dispatch() == m_errObject) return QStringLiteral("ErrObject");
    QString kind = objectTypeName(*v.dispatch());
    if (kind.isEmpty()) kind = v.dispatch()->GetTypeName();
    // An interface named "_Connection" is the class "Connection" to scripts.
    if (kind.startsWith(QLatin1Char('_'))) kind.remove(0, 1);
    return kind.isEmpty() ? QStringLiteral("Object") : kind;
}

}  // namespace script
