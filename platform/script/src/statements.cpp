#include "interpreter.h"
#include "operators.h"

namespace script {

using namespace oleaut;

namespace {

// Errors raised by a condition written on its own line (ElseIf, Loop While, Case) report
// that line rather than the line of the statement that opened the block.
template <typename F>
auto atLine(const Expr& e, F&& fn) {
    try {
        return fn();
    } catch (ScriptError& err) {
        if (err.line == 0) {
            err.line = e.line;
            err.column = e.column;
        }
        throw;
    }
}

}  // namespace

// No script of this kind needs arrays this large; refusing them keeps a mistyped bound from
// taking the host's memory.
constexpr double kMaxElements = 16.0 * 1024 * 1024;

SafeArray makeArray(const std::vector<std::int32_t>& uppers) {
    std::vector<SafeArray::Bound> bounds;
    double elements = 1;
    for (std::int32_t ub : uppers) {
        if (ub < -1) throw ScriptError(kErrSubscript);
        bounds.push_back({0, ub + 1});
        elements *= ub + 1.0;
    }
    if (elements > kMaxElements) throw ScriptError(kErrOutOfMemory);
    return SafeArray(std::move(bounds));
}

// Under On Error Resume Next a failing block header goes on with the next statement, which is the
// first of the block's body: the error is recorded and false returned for the caller to enter it.
bool Interpreter::header(Frame& f, const std::function<void()>& evaluate) {
    try {
        evaluate();
        return true;
    } catch (const ScriptError& e) {
        if (!f.resumeNext || e.fatal) throw;
        recordError(e);
        return false;
    }
}

bool Interpreter::condition(const Expr& e, Frame& f) {
    return atLine(e, [&] { return toBoolean(evalValue(e, f)); });
}

Interpreter::Flow Interpreter::execIf(const Stmt& s, Frame& f) {
    for (const Branch& b : s.branches) {
        bool taken = false;
        try {
            taken = condition(*b.condition, f);
        } catch (const ScriptError& e) {
            // Under On Error Resume Next execution goes on with the next statement, which is
            // the first of the branch whose condition failed: VBScript enters it.
            if (!f.resumeNext || e.fatal) throw;
            recordError(e);
            taken = true;
        }
        if (taken) return execBlock(b.body, f);
    }
    return execBlock(s.elseBlock, f);
}

Interpreter::Flow Interpreter::execSelect(const Stmt& s, Frame& f) {
    Variant value;
    if (!header(f, [&] { value = evalValue(*s.value, f); }))
        return execBlock(s.cases.empty() ? s.elseBlock : s.cases.front().body, f);
    for (const CaseClause& c : s.cases) {
        for (const ExprPtr& e : c.values) {
            const bool match = atLine(*e, [&] {
                const Variant v = evalValue(*e, f);
                return compareValues(value, v, false, isLiteralExpr(*e)) == 0;
            });
            if (match) return execBlock(c.body, f);
        }
    }
    return execBlock(s.elseBlock, f);
}

Interpreter::Flow Interpreter::execFor(const Stmt& s, Frame& f) {
    Variant from, to, step;
    double limit = 0;
    bool down = false;
    const bool ok = header(f, [&] {
        from = evalValue(*s.from, f);
        to = evalValue(*s.to, f);
        step = s.step ? evalValue(*s.step, f) : Variant(std::int16_t(1));
        limit = toDouble(to);
        down = toDouble(step) < 0;
    });
    if (!ok) return bodyOnce(s, f, Flow::ExitFor);
    Slot* slot = findVariable(s.key, f);
    if (!slot) slot = &createVariable(s.key, f);
    if (slot->isConst) throw ScriptError(kErrIllegalAssignment);
    slot->get() = binaryOperator(Op::Add, from, Variant(std::int16_t(0)));
    if (from.vt() == VT_BSTR) slot->get() = Variant(toDouble(from));
    while (true) {
        tick();
        const double v = toDouble(slot->get());
        if (down ? v < limit : v > limit) break;
        const Flow flow = execBlock(s.body, f);
        if (flow == Flow::ExitFor) break;
        if (flow != Flow::Normal) return flow;
        slot->get() = binaryOperator(Op::Add, slot->get(), step);
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::execForEach(const Stmt& s, Frame& f) {
    std::vector<Variant> elements;
    if (!header(f, [&] { elements = enumerate(eval(*s.value, f)); }))
        return bodyOnce(s, f, Flow::ExitFor);
    Slot* slot = findVariable(s.key, f);
    if (!slot) slot = &createVariable(s.key, f);
    for (const Variant& element : elements) {
        tick();
        slot->get() = element;
        const Flow flow = execBlock(s.body, f);
        if (flow == Flow::ExitFor) return Flow::Normal;
        if (flow != Flow::Normal) return flow;
    }
    // A loop that ran to its end leaves its variable Empty; Exit For leaves the last element.
    slot = findVariable(s.key, f);
    if (slot) slot->get() = Variant();
    return Flow::Normal;
}

// The body of a loop whose header failed under On Error Resume Next runs once.
Interpreter::Flow Interpreter::bodyOnce(const Stmt& s, Frame& f, Flow exit) {
    const Flow flow = execBlock(s.body, f);
    return flow == exit ? Flow::Normal : flow;
}

Interpreter::Flow Interpreter::execDo(const Stmt& s, Frame& f) {
    auto proceed = [&] {
        bool go = true;
        return !header(f, [&] { go = !s.value || condition(*s.value, f) != s.until; }) || go;
    };
    while (true) {
        tick();
        if (s.testAtTop && !proceed()) break;
        const Flow flow = execBlock(s.body, f);
        if (flow == Flow::ExitDo) break;
        if (flow != Flow::Normal) return flow;
        if (!s.testAtTop && !proceed()) break;
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::execWhile(const Stmt& s, Frame& f) {
    while (true) {
        tick();
        if (!condition(*s.value, f)) break;
        const Flow flow = execBlock(s.body, f);
        if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::execWith(const Stmt& s, Frame& f) {
    Variant object;
    // A failed header leaves no object: members written as ".x" inside fail on their own.
    header(f, [&] {
        object = eval(*s.value, f);
        if (!isObject(object)) throw ScriptError(kErrObjectRequired);
    });
    f.withObjects.push_back(object);
    try {
        const Flow flow = execBlock(s.body, f);
        f.withObjects.pop_back();
        return flow;
    } catch (...) {
        f.withObjects.pop_back();
        throw;
    }
}

void Interpreter::execDim(const Stmt& s, Frame& f) {
    Scope& scope = f.proc ? f.locals : m_globals;
    for (const Decl& d : s.decls) {
        auto [it, created] = scope.try_emplace(d.key);
        Slot& slot = it->second;
        if (!created && !d.isArray) continue;
        if (!d.isArray) continue;
        if (!created && slot.get().isArray()) continue;
        std::vector<std::int32_t> uppers;
        for (const ExprPtr& b : d.bounds) uppers.push_back(toLong(evalValue(*b, f)));
        slot.get() = Variant(uppers.empty() ? SafeArray() : makeArray(uppers));
        slot.fixedArray = !uppers.empty();
    }
}

void Interpreter::execReDim(const Stmt& s, Frame& f) {
    for (const Decl& d : s.decls) {
        Slot* slot = findVariable(d.key, f);
        if (!slot) slot = &(f.proc ? f.locals : m_globals)[d.key];
        if (slot->fixedArray) throw ScriptError(kErrFixedArray);
        std::vector<std::int32_t> uppers;
        for (const ExprPtr& b : d.bounds) uppers.push_back(toLong(evalValue(*b, f)));
        Variant& v = slot->get();
        if (s.preserve && v.isArray() && v.array().dimensions() > 0) {
            SafeArray& a = v.array();
            if (a.dimensions() != static_cast<int>(uppers.size())) throw ScriptError(kErrSubscript);
            for (int i = 0; i + 1 < a.dimensions(); ++i)
                if (a.ubound(i + 1) != uppers[i]) throw ScriptError(kErrSubscript);
            if (uppers.back() < -1) throw ScriptError(kErrSubscript);
            if (static_cast<double>(a.size()) / std::max(1, a.bounds().back().count) *
                    (uppers.back() + 1.0) >
                kMaxElements)
                throw ScriptError(kErrOutOfMemory);
            a.resizeLast(uppers.back() - a.lbound(a.dimensions()) + 1);
            continue;
        }
        v = Variant(makeArray(uppers));
    }
}

void Interpreter::execConst(const Stmt& s, Frame& f) {
    Scope& scope = f.proc ? f.locals : m_globals;
    for (const Decl& d : s.decls) {
        Slot& slot = scope[d.key];
        slot.value = evalValue(*d.init, f);
        slot.ref = nullptr;
        slot.isConst = true;
    }
}

void Interpreter::execErase(const Stmt& s, Frame& f) {
    if (s.target->kind != ExprKind::Name) throw ScriptError(kErrTypeMismatch);
    Slot* slot = findVariable(s.target->key, f);
    if (!slot || !slot->get().isArray()) throw ScriptError(kErrTypeMismatch);
    Variant& v = slot->get();
    if (slot->fixedArray) {
        for (Variant& e : v.array().elements()) e = Variant();
    } else {
        v = Variant(SafeArray());
    }
}

}  // namespace script
