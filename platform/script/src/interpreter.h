#pragma once
// The evaluator: runs syntax trees over a module of global variables, procedures and classes
// that lives from one executed text to the next, with the host's named objects.

#include "ast.h"
#include "errors.h"
#include "value.h"

#include "oleaut/dispatch.h"

#include <QHash>

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>

namespace script {

class ClassInstance;
class Interpreter;

// A variable: its own value, or an alias of the caller's variable for a ByRef parameter.
struct Slot {
    Variant value;
    Variant* ref = nullptr;
    bool fixedArray = false;  // declared with bounds: ReDim refuses it
    bool isConst = false;
    Variant& get() { return ref ? *ref : value; }
};
using Scope = std::unordered_map<QString, Slot>;

struct Frame {
    Scope locals;
    const Procedure* proc = nullptr;  // null for top-level code
    std::shared_ptr<ClassInstance> me;
    bool resumeNext = false;
    std::vector<Variant> withObjects;
};

// A call argument: its value, and where a ByRef parameter writes back.
struct Arg {
    Variant value;
    Variant* ref = nullptr;          // a variable
    Variant* arrayHolder = nullptr;  // an array element: the variable holding the array
    std::vector<std::int32_t> indexes;
    bool omitted = false;
};

struct Builtin {
    Variant (*run)(Interpreter&, std::vector<Variant>& args);
    int minArgs;
    int maxArgs;
};
using BuiltinTable = QHash<QString, Builtin>;
const BuiltinTable& builtins();

// A new array with these upper bounds (lower bounds 0); refuses bounds below -1 (error 9) and
// arrays too large to hold (error 7).
oleaut::SafeArray makeArray(const std::vector<std::int32_t>& uppers);

struct NamedItem {
    QString key;
    QString name;
    oleaut::DispatchPtr object;
    bool globalMembers = false;
};

struct ErrState {
    std::int32_t number = 0;
    QString description;
    QString source;
    QString helpFile;
    std::int32_t helpContext = 0;
    void clear() { *this = ErrState(); }
};

class Interpreter {
public:
    Interpreter();
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Host side.
    std::vector<NamedItem> items;
    std::function<oleaut::DispatchPtr(const QString& progId)> createObject;
    void setDeadline(std::chrono::milliseconds timeout);  // negative: no limit

    // Parses and runs a text; its procedures and classes join the module first. Throws
    // ScriptError with the line of the failing statement.
    void execute(const QString& source);

    // Services for built-ins and objects.
    ErrState err;
    oleaut::DispatchPtr errObject();
    QString typeNameOf(const Variant& v) const;
    Variant defaultValue(const Variant& v);  // an object's default value; others unchanged
    void raise(const ScriptError& e);        // Err.Raise
    double rnd(double arg);
    void randomize(const Variant* seed);
    std::vector<Variant> enumerate(const Variant& collection);  // For Each elements

    // The module's procedures and variables, as "Me" outside a class and GetRef reach them.
    bool hasModuleMember(const QString& key) const {
        return m_procedures.count(key) || m_globals.count(key);
    }
    Variant callModuleMember(const QString& key, WORD flags, std::vector<Variant>& values);
    oleaut::DispatchPtr moduleObject();

    bool hasProcedure(const QString& key) const { return m_procedures.count(key) != 0; }
    // Eval, Execute and ExecuteGlobal: a text run in the scope of the built-in's caller, or in
    // the global scope.
    Variant evalText(const QString& expression);
    void executeText(const QString& statements, bool global);

    // A call that keeps the host busy for long (a question to the user, a slow query) is the
    // host's time, not the script's: it does not count towards the time limit.
    struct HostTime {
        explicit HostTime(Interpreter& owner)
            : in(owner), start(std::chrono::steady_clock::now()) {}
        ~HostTime();
        Interpreter& in;
        std::chrono::steady_clock::time_point start;
    };
    template <class F>
    auto hostTime(F&& call) {
        HostTime credit(*this);
        return call();
    }

    // Class instances call back here.
    Variant invokeClassMember(ClassInstance& obj, const QString& key, WORD flags,
                              std::vector<Arg>& args);
    std::shared_ptr<bool> aliveToken() const { return m_alive; }
    // A released instance whose class has Class_Terminate: it runs at the next statement.
    void scheduleTerminate(ClassPtr cls, Scope fields);

private:
    friend class ClassInstance;
    enum class Flow { Normal, ExitDo, ExitFor, ExitProc };

    // Statements (interpreter.cpp, statements.cpp).
    void declareProgram(const Program& program);
    void hoistDeclarations(const Program& program);
    Flow execBlock(const Block& block, Frame& f);
    Flow execStatement(const Stmt& s, Frame& f);
    Flow execIf(const Stmt& s, Frame& f);
    Flow execSelect(const Stmt& s, Frame& f);
    Flow execFor(const Stmt& s, Frame& f);
    Flow execForEach(const Stmt& s, Frame& f);
    Flow execDo(const Stmt& s, Frame& f);
    Flow execWhile(const Stmt& s, Frame& f);
    Flow execWith(const Stmt& s, Frame& f);
    bool header(Frame& f, const std::function<void()>& evaluate);
    Flow bodyOnce(const Stmt& s, Frame& f, Flow exit);
    void execDim(const Stmt& s, Frame& f);
    void execReDim(const Stmt& s, Frame& f);
    void execConst(const Stmt& s, Frame& f);
    void execErase(const Stmt& s, Frame& f);
    void tick();
    void runTerminates();
    void recordError(const ScriptError& e);
    bool condition(const Expr& e, Frame& f);

    // Expressions (evaluate.cpp).
public:
    Variant eval(const Expr& e, Frame& f);

private:
    Variant evalValue(const Expr& e, Frame& f);  // with objects replaced by default values
    Variant evalName(const Expr& e, Frame& f);
    Slot* argumentVariable(const Expr& e, Frame& f);
    Variant evalApply(const Expr& e, Frame& f, bool asStatement);
    Variant evalMember(const Expr& e, Frame& f, std::vector<Arg>& args, bool asStatement);
    Variant evalBinary(const Expr& e, Frame& f);
    Variant objectOf(const Expr* base, Frame& f, const Expr& at);
    Variant index(const Variant& container, std::vector<Arg>& args, const QString& name);
    Variant fieldValue(Slot& field, std::vector<Arg>& args, const QString& name);
    std::vector<Arg> evalArgs(const Expr& apply, Frame& f, std::size_t first = 1);
    void assign(const Stmt& s, Frame& f);
    void assignTo(const Expr& target, Variant value, bool isSet, Frame& f);
    void storeElement(Variant& holder, std::vector<Arg>& args, Variant value);

    // Names and calls (calls.cpp).
    Slot* findVariable(const QString& key, Frame& f);
    Slot& createVariable(const QString& key, Frame& f);
    ProcPtr findProcedure(const QString& key) const;
    const NamedItem* findItem(const QString& key) const;
    const NamedItem* findGlobalMember(const QString& name, oleaut::DISPID& id) const;
    Variant callProcedure(const Procedure& p, std::shared_ptr<ClassInstance> me,
                          std::vector<Arg>& args);
    Variant callObject(const Variant& object, const QString& name, WORD flags,
                       std::vector<Arg>& args);
    // A host call; the non-const form passes the values by reference and the host may change
    // them (see writeBack).
    Variant hostInvoke(oleaut::IDispatch& object, oleaut::DISPID id, WORD flags,
                       std::vector<Variant>& values);
    Variant hostInvoke(oleaut::IDispatch& object, oleaut::DISPID id, WORD flags,
                       const std::vector<Variant>& values);
    // A host call with the script's arguments: variables and array elements among them get
    // back what the host left in their places.
    Variant hostCallWithArgs(oleaut::IDispatch& object, oleaut::DISPID id, WORD flags,
                             std::vector<Arg>& args);
    Variant callBuiltin(const Builtin& b, const QString& name, std::vector<Arg>& args, Frame& f);
    Variant newInstance(const QString& key, const QString& name);
    bool classMember(ClassInstance& obj, const QString& key, bool insideClass, Slot*& field,
                     ProcPtr& getter) const;
    void putClassMember(ClassInstance& obj, const QString& key, bool insideClass, bool isSet,
                        std::vector<Arg>& args, Variant value);

    Scope m_globals;
    std::map<QString, ProcPtr> m_procedures;
    std::map<QString, ClassPtr> m_classes;
    bool m_optionExplicit = false;
    oleaut::DispatchPtr m_errObject;
    oleaut::DispatchPtr m_moduleObject;
    Frame* m_callerFrame = nullptr;  // the frame of the built-in being called
    std::shared_ptr<bool> m_alive;
    struct PendingTerminate {
        ClassPtr cls;
        Scope fields;
    };
    std::vector<PendingTerminate> m_pendingTerminates;

    std::chrono::steady_clock::time_point m_deadline;
    bool m_hasDeadline = false;
    unsigned m_ticks = 0;
    const char* m_stackBase = nullptr;
    int m_callDepth = 0;
    std::uint32_t m_rndState = 0x50000;
    float m_lastRnd = static_cast<float>(0x50000) / 16777216.0f;  // Rnd(0) before any Rnd
};

}  // namespace script
