#include "script/script_control.h"

#include "errors.h"
#include "interpreter.h"
#include "member_names.h"

#include "oleaut/convert.h"

namespace script {

using namespace oleaut;

namespace {

ObjectFactory& objectFactory() {
    static ObjectFactory factory;
    return factory;
}

constexpr const char* kControlSource = "ScriptControl";

[[noreturn]] void controlError(HRESULT code, const char* text) {
    throw AutomationError(code, QString::fromLatin1(kControlSource), QString::fromUtf8(text));
}

const MemberName kErrorMembers[] = {{"NUMBER", kDispNumber},
                                    {"SOURCE", kDispSource},
                                    {"DESCRIPTION", kDispDescription},
                                    {"HELPFILE", kDispHelpFile},
                                    {"HELPCONTEXT", kDispHelpContext},
                                    {"LINE", kDispLine},
                                    {"COLUMN", kDispColumn},
                                    {"TEXT", kDispText},
                                    {"CLEAR", kDispClear}};

const MemberName kControlMembers[] = {
    {"LANGUAGE", kDispLanguage},   {"TIMEOUT", kDispTimeout},
    {"ERROR", kDispError},         {"EXECUTESTATEMENT", kDispExecuteStatement},
    {"ADDOBJECT", kDispAddObject}, {"RESET", kDispReset},
};

void needArgs(const std::vector<Variant>& args, std::size_t min, std::size_t max) {
    if (args.size() < min || args.size() > max) throw AutomationError(DISP_E_BADPARAMCOUNT);
}

}  // namespace

void setObjectFactory(ObjectFactory factory) {
    objectFactory() = std::move(factory);
}

void ScriptControlError::Clear() {
    set(0, QString(), QString(), 0, 0, QString());
}

void ScriptControlError::set(std::int32_t number, QString description, QString source,
                             std::int32_t line, std::int32_t column, QString text) {
    m_number = number;
    m_description = std::move(description);
    m_source = std::move(source);
    m_line = line;
    m_column = column;
    m_text = std::move(text);
}

DISPID ScriptControlError::GetIDsOfNames(const QString& name) {
    return lookupMember(kErrorMembers, name);
}

Variant ScriptControlError::Invoke(DISPID id, WORD flags, const std::vector<Variant>& args) {
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    needArgs(args, 0, 0);
    switch (id) {
        case kDispNumber:
            return Variant(Number());
        case kDispSource:
            return Variant(Source());
        case kDispDescription:
            return Variant(Description());
        case kDispHelpFile:
            return Variant(HelpFile());
        case kDispHelpContext:
            return Variant(HelpContext());
        case kDispLine:
            return Variant(Line());
        case kDispColumn:
            return Variant(Column());
        case kDispText:
            return Variant(Text());
        case kDispClear:
            Clear();
            return Variant();
        default:
            throw AutomationError(DISP_E_MEMBERNOTFOUND);
    }
}

ScriptControl::ScriptControl() : m_error(std::make_shared<ScriptControlError>()) {}

ScriptControl::~ScriptControl() = default;

void ScriptControl::setLanguage(const QString& language) {
    if (language.compare(QLatin1String("VBScript"), Qt::CaseInsensitive) != 0)
        controlError(E_INVALIDARG, "El lenguaje de secuencias de comandos no está disponible");
    m_language = QStringLiteral("VBScript");
    Reset();
}

void ScriptControl::requireLanguage() const {
    if (!m_engine) controlError(E_UNEXPECTED, "No se ha establecido la propiedad Language");
}

void ScriptControl::AddObject(const QString& name, DispatchPtr object, bool addMembers) {
    requireLanguage();
    if (!object) throw AutomationError(E_POINTER);
    const QString key = name.toUpper();
    if (key.isEmpty()) throw AutomationError(E_INVALIDARG);
    for (const NamedItem& item : m_engine->items)
        if (item.key == key) controlError(E_INVALIDARG, "Ya existe un objeto con ese nombre");
    m_engine->items.push_back(NamedItem{key, name, std::move(object), addMembers});
}

void ScriptControl::ExecuteStatement(const QString& statements) {
    requireLanguage();
    m_error->Clear();
    m_engine->createObject = objectFactory();
    m_engine->setDeadline(std::chrono::milliseconds(m_timeout));
    try {
        m_engine->execute(statements);
    } catch (const ScriptError& e) {
        m_error->set(e.number, e.descriptionText, e.source, e.line, e.column, e.text);
        throw toAutomation(e);
    }
}

void ScriptControl::Reset() {
    if (m_language.isEmpty()) return;
    m_engine = std::make_unique<Interpreter>();
    m_error->Clear();
}

void ScriptControl::setTimeout(std::int32_t milliseconds) {
    if (milliseconds < kNoTimeout) throw AutomationError(E_INVALIDARG);
    m_timeout = milliseconds;
}

DISPID ScriptControl::GetIDsOfNames(const QString& name) {
    return lookupMember(kControlMembers, name);
}

Variant ScriptControl::Invoke(DISPID id, WORD flags, const std::vector<Variant>& args) {
    const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    switch (id) {
        case kDispLanguage:
            if (put) {
                needArgs(args, 1, 1);
                setLanguage(toBstr(args[0]));
                return Variant();
            }
            return Variant(Language());
        case kDispTimeout:
            if (put) {
                needArgs(args, 1, 1);
                setTimeout(toI4(args[0]));
                return Variant();
            }
            return Variant(Timeout());
        case kDispError:
            return Variant(DispatchPtr(m_error));
        case kDispExecuteStatement:
            needArgs(args, 1, 1);
            ExecuteStatement(toBstr(args[0]));
            return Variant();
        case kDispAddObject:
            needArgs(args, 2, 3);
            if (args[1].vt() != VT_DISPATCH) throw AutomationError(DISP_E_TYPEMISMATCH);
            AddObject(toBstr(args[0]), args[1].dispatch(),
                      args.size() == 3 && !args[2].isMissing() && toBool(args[2]));
            return Variant();
        case kDispReset:
            Reset();
            return Variant();
        default:
            throw AutomationError(DISP_E_MEMBERNOTFOUND);
    }
}

DispatchPtr createScriptControl() {
    return std::make_shared<ScriptControl>();
}

}  // namespace script
