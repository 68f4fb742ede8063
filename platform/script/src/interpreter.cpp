#include "interpreter.h"

#include "class_instance.h"
#include "parser.h"

#include <QDateTime>

namespace script {

using namespace oleaut;

Interpreter::Interpreter() : m_alive(std::make_shared<bool>(true)) {}

Interpreter::~Interpreter() {
    *m_alive = false;
}

void Interpreter::setDeadline(std::chrono::milliseconds timeout) {
    m_hasDeadline = timeout.count() >= 0;
    m_deadline = std::chrono::steady_clock::now() + timeout;
}

void Interpreter::tick() {
    if ((++m_ticks & 0x3F) != 0 || !m_hasDeadline) return;
    if (std::chrono::steady_clock::now() >= m_deadline) {
        ScriptError e(kErrTimeout);
        e.fatal = true;
        throw e;
    }
}

void Interpreter::declareProgram(const Program& program) {
    // A text is checked whole before it joins the module: a name it declares twice fails it.
    for (const ProcPtr& p : program.procedures) m_procedures[p->key] = p;
    for (const ClassPtr& c : program.classes) m_classes[c->key] = c;
    if (program.optionExplicit) m_optionExplicit = true;
}

void Interpreter::execute(const QString& source) {
    std::unique_ptr<Program> program = parse(source);
    declareProgram(*program);
    hoistDeclarations(*program);
    char probe = 0;
    const bool outermost = m_stackBase == nullptr;
    if (outermost) m_stackBase = &probe;
    Frame top;
    try {
        execBlock(program->body, top);
        runTerminates();
    } catch (...) {
        if (outermost) m_stackBase = nullptr;
        throw;
    }
    if (outermost) m_stackBase = nullptr;
}

Variant Interpreter::evalText(const QString& expression) {
    Frame* f = m_callerFrame;
    const ExprPtr e = parseExpression(expression);
    Frame top;
    return eval(*e, f ? *f : top);
}

void Interpreter::executeText(const QString& statements, bool global) {
    Frame* caller = m_callerFrame;
    std::unique_ptr<Program> program = parse(statements);
    declareProgram(*program);
    Frame top;
    Frame& f = global || !caller ? top : *caller;
    const bool resumeNext = f.resumeNext;
    try {
        execBlock(program->body, f);
    } catch (ScriptError& e) {
        // The error belongs to the statement that ran the text.
        f.resumeNext = resumeNext;
        e.line = 0;
        throw;
    }
    f.resumeNext = resumeNext;
}

namespace {

// A value written with literals and operators alone: evaluating it early calls nothing.
bool isConstantExpr(const Expr& e) {
    if (e.kind == ExprKind::Literal) return true;
    if (e.kind != ExprKind::Unary && e.kind != ExprKind::Binary && e.kind != ExprKind::Paren)
        return false;
    for (const ExprPtr& c : e.children)
        if (!c || !isConstantExpr(*c)) return false;
    return true;
}

}  // namespace

// The top level's Dim names exist and its constants have their values before the first statement
// runs. A constant whose value is no literal expression gets it when its statement runs.
void Interpreter::hoistDeclarations(const Program& program) {
    for (const QString& key : program.globals) m_globals.try_emplace(key);
    Frame top;
    for (const Stmt* s : program.consts) {
        for (const Decl& d : s->decls) {
            if (!isConstantExpr(*d.init)) continue;
            try {
                Slot& slot = m_globals[d.key];
                slot.value = evalValue(*d.init, top);
                slot.ref = nullptr;
                slot.isConst = true;
            } catch (const ScriptError&) {
                // 1 / 0 and the like fail where the statement stands.
            }
        }
    }
}

void Interpreter::recordError(const ScriptError& e) {
    err.number = e.number;
    err.description = e.descriptionText;
    err.source = e.source;
}

void Interpreter::scheduleTerminate(ClassPtr cls, Scope fields) {
    m_pendingTerminates.push_back({std::move(cls), std::move(fields)});
}

// Class_Terminate runs between statements rather than inside the release that triggered it,
// which may happen in the middle of an assignment to the very variable the handler touches.
void Interpreter::runTerminates() {
    while (!m_pendingTerminates.empty()) {
        PendingTerminate p = std::move(m_pendingTerminates.back());
        m_pendingTerminates.pop_back();
        auto standIn = std::make_shared<ClassInstance>(p.cls, *this);
        standIn->markTerminated();
        standIn->fields() = std::move(p.fields);
        std::vector<Arg> none;
        try {
            callProcedure(*p.cls->methods.at(QStringLiteral("CLASS_TERMINATE")), standIn, none);
        } catch (const ScriptError& e) {
            if (e.fatal) throw;  // an error inside the handler itself is not the caller's
        } catch (const AutomationError&) {
        }
    }
}

Interpreter::Flow Interpreter::execBlock(const Block& block, Frame& f) {
    for (const StmtPtr& s : block) {
        Flow flow = Flow::Normal;
        try {
            tick();
            if (!m_pendingTerminates.empty()) runTerminates();
            flow = execStatement(*s, f);
        } catch (ScriptError& e) {
            if (e.line == 0) {
                e.line = s->line;
                e.column = s->column;
            }
            if (!f.resumeNext || e.fatal) throw;
            recordError(e);
            continue;
        } catch (const AutomationError& a) {
            ScriptError e = fromAutomation(a);
            e.line = s->line;
            e.column = s->column;
            if (!f.resumeNext) throw e;
            recordError(e);
            continue;
        } catch (const std::bad_alloc&) {
            ScriptError e(kErrOutOfMemory);
            e.line = s->line;
            e.column = s->column;
            e.fatal = true;
            throw e;
        } catch (const std::exception&) {
            // A host object that fails outside the automation conventions still ends the run
            // as an error of the statement, not as an exception through the host's caller.
            ScriptError e(static_cast<int>(E_FAIL), systemMessage(E_FAIL));
            e.line = s->line;
            e.column = s->column;
            if (!f.resumeNext) throw e;
            recordError(e);
            continue;
        }
        if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::execStatement(const Stmt& s, Frame& f) {
    switch (s.kind) {
        case StmtKind::Assign:
            assign(s, f);
            return Flow::Normal;
        case StmtKind::Call:
            if (s.target->kind == ExprKind::Apply)
                evalApply(*s.target, f, true);
            else if (s.target->kind == ExprKind::Member) {
                std::vector<Arg> none;
                evalMember(*s.target, f, none, true);
            } else {
                eval(*s.target, f);
            }
            return Flow::Normal;
        case StmtKind::Dim:
            execDim(s, f);
            return Flow::Normal;
        case StmtKind::ReDim:
            execReDim(s, f);
            return Flow::Normal;
        case StmtKind::Const:
            execConst(s, f);
            return Flow::Normal;
        case StmtKind::If:
            return execIf(s, f);
        case StmtKind::Select:
            return execSelect(s, f);
        case StmtKind::For:
            return execFor(s, f);
        case StmtKind::ForEach:
            return execForEach(s, f);
        case StmtKind::Do:
            return execDo(s, f);
        case StmtKind::While:
            return execWhile(s, f);
        case StmtKind::With:
            return execWith(s, f);
        case StmtKind::Exit:
            switch (s.exitKind) {
                case ExitKind::Do:
                    return Flow::ExitDo;
                case ExitKind::For:
                    return Flow::ExitFor;
                default:
                    err.clear();
                    return Flow::ExitProc;
            }
        case StmtKind::OnError:
            f.resumeNext = s.resumeNext;
            err.clear();
            return Flow::Normal;
        case StmtKind::Erase:
            execErase(s, f);
            return Flow::Normal;
        case StmtKind::Randomize:
            if (s.value) {
                const Variant seed = evalValue(*s.value, f);
                randomize(&seed);
            } else {
                randomize(nullptr);
            }
            return Flow::Normal;
        case StmtKind::Nop:
            return Flow::Normal;
    }
    return Flow::Normal;
}

}  // namespace script
