// The Err object: the last run-time error of the script, which On Error Resume Next leaves for
// the script to read, and Raise to signal its own errors.

#include "interpreter.h"
#include "member_names.h"

namespace script {

using namespace oleaut;

namespace {

enum ErrMember : DISPID {
    kNumber = DISPID_VALUE,
    kDescription = 1,
    kSource,
    kHelpFile,
    kHelpContext,
    kClear,
    kRaise,
};

constexpr MemberName kMembers[] = {
    {"NUMBER", kNumber},     {"DESCRIPTION", kDescription}, {"SOURCE", kSource},
    {"HELPFILE", kHelpFile}, {"HELPCONTEXT", kHelpContext}, {"CLEAR", kClear},
    {"RAISE", kRaise}};

class ErrObject : public IDispatch {
public:
    explicit ErrObject(Interpreter& owner) : m_owner(owner), m_alive(owner.aliveToken()) {}

    DISPID GetIDsOfNames(const QString& name) override { return lookupMember(kMembers, name); }

    Variant Invoke(DISPID id, WORD flags, const std::vector<Variant>& args) override {
        if (!*m_alive) throw AutomationError(E_UNEXPECTED);
        ErrState& e = m_owner.err;
        if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
            if (args.size() != 1) throw AutomationError(DISP_E_BADPARAMCOUNT);
            put(e, id, args[0]);
            return Variant();
        }
        switch (id) {
            case kNumber:
                return Variant(e.number);
            case kDescription:
                return Variant(e.description);
            case kSource:
                return Variant(e.source);
            case kHelpFile:
                return Variant(e.helpFile);
            case kHelpContext:
                return Variant(e.helpContext);
            case kClear:
                e.clear();
                return Variant();
            case kRaise:
                raise(args);
                return Variant();
            default:
                throw AutomationError(DISP_E_MEMBERNOTFOUND);
        }
    }

private:
    static void put(ErrState& e, DISPID id, const Variant& v) {
        switch (id) {
            case kNumber:
                e.number = toLong(v);
                break;
            case kDescription:
                e.description = toText(v);
                break;
            case kSource:
                e.source = toText(v);
                break;
            case kHelpFile:
                e.helpFile = toText(v);
                break;
            case kHelpContext:
                e.helpContext = toLong(v);
                break;
            default:
                throw AutomationError(DISP_E_MEMBERNOTFOUND);
        }
    }

    void raise(const std::vector<Variant>& args) {
        if (args.empty() || args[0].isMissing()) throw ScriptError(kErrWrongArgCount);
        auto given = [&args](std::size_t i) { return i < args.size() && !args[i].isMissing(); };
        const std::int32_t number = toLong(args[0]);
        if (number == 0) throw ScriptError(kErrInvalidCall);
        // VBScript reports the low word of an 0x800Axxxx number as the number itself.
        const std::int32_t n = (static_cast<std::uint32_t>(number) & 0xFFFF0000u) == 0x800A0000u
                                   ? number & 0xFFFF
                                   : number;
        // What is not given comes from the fields the script set and did not clear.
        ErrState& e = m_owner.err;
        const QString text = given(2)                   ? toText(args[2])
                             : !e.description.isEmpty() ? e.description
                                                        : description(n);
        ScriptError error(n, text, given(1) ? toText(args[1]) : e.source);
        if (given(3)) e.helpFile = toText(args[3]);
        if (given(4)) e.helpContext = toLong(args[4]);
        throw error;
    }

    Interpreter& m_owner;
    std::shared_ptr<bool> m_alive;
};

}  // namespace

oleaut::DispatchPtr Interpreter::errObject() {
    if (!m_errObject) m_errObject = std::make_shared<ErrObject>(*this);
    return m_errObject;
}

}  // namespace script
