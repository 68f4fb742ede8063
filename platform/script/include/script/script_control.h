#pragma once
// The Script Control: a VBScript engine that a host fills with named objects and runs
// statements in. Callable directly and through its dispatch interface, under the program
// identifier "ScriptControl".

#include "oleaut/dispatch.h"

#include <QString>

#include <functional>
#include <memory>

namespace script {

class Interpreter;

// Dispatch identifiers of the control and of its Error object.
enum ScriptControlDispId : oleaut::DISPID {
    kDispLanguage = 1500,
    kDispTimeout = 1503,
    kDispError = 1507,
    kDispExecuteStatement = 2002,
    kDispAddObject = 2500,
    kDispReset = 2501,
};
enum ScriptErrorDispId : oleaut::DISPID {
    kDispNumber = 201,
    kDispSource = 202,
    kDispDescription = 203,
    kDispHelpFile = 204,
    kDispHelpContext = 205,
    kDispLine = 206,
    kDispColumn = 207,
    kDispText = 208,
    kDispClear = 209,
};

// The last error of a control's script: its number, description and source, and where it
// happened (line from 1, column from 0, and for syntax errors the text of that line).
class ScriptControlError : public oleaut::IDispatch {
public:
    std::int32_t Number() const { return m_number; }
    QString Description() const { return m_description; }
    QString Source() const { return m_source; }
    QString HelpFile() const { return QString(); }
    std::int32_t HelpContext() const { return 0; }
    std::int32_t Line() const { return m_line; }
    std::int32_t Column() const { return m_column; }
    QString Text() const { return m_text; }
    void Clear();

    void set(std::int32_t number, QString description, QString source, std::int32_t line,
             std::int32_t column, QString text);

    oleaut::DISPID GetIDsOfNames(const QString& name) override;
    oleaut::Variant Invoke(oleaut::DISPID id, WORD flags,
                           const std::vector<oleaut::Variant>& args) override;

private:
    std::int32_t m_number = 0;
    QString m_description;
    QString m_source;
    std::int32_t m_line = 0;
    std::int32_t m_column = 0;
    QString m_text;
};

class ScriptControl : public oleaut::IDispatch {
public:
    static constexpr std::int32_t kDefaultTimeout = 10000;  // milliseconds
    static constexpr std::int32_t kNoTimeout = -1;

    ScriptControl();
    ~ScriptControl() override;

    QString Language() const { return m_language; }
    // "VBScript" (in any letter case); any other language throws AutomationError. Setting it
    // starts a fresh engine.
    void setLanguage(const QString& language);

    // Adds a named object, reached by its name in any letter case; with `addMembers` its
    // members are also global names. Throws AutomationError without a language, for a name
    // already added, or for a null object.
    void AddObject(const QString& name, oleaut::DispatchPtr object, bool addMembers = false);

    // Runs a block of statements. A script error fills Error() and throws AutomationError
    // with the error's code (0x800A0000 + VBScript's number), source and description.
    void ExecuteStatement(const QString& statements);

    std::shared_ptr<ScriptControlError> Error() const { return m_error; }

    // Discards the script's variables, procedures, classes and the named objects.
    void Reset();

    // Milliseconds a single ExecuteStatement may run before it stops with an error;
    // kNoTimeout for no limit.
    std::int32_t Timeout() const { return m_timeout; }
    void setTimeout(std::int32_t milliseconds);

    oleaut::DISPID GetIDsOfNames(const QString& name) override;
    oleaut::Variant Invoke(oleaut::DISPID id, WORD flags,
                           const std::vector<oleaut::Variant>& args) override;

private:
    void requireLanguage() const;

    QString m_language;
    std::int32_t m_timeout = kDefaultTimeout;
    std::unique_ptr<Interpreter> m_engine;
    std::shared_ptr<ScriptControlError> m_error;
};

oleaut::DispatchPtr createScriptControl();

// CreateObject in scripts makes "Scripting.Dictionary" itself and asks the class registry of the
// automation layer for every other program identifier; a factory set here takes the registry's
// place (tests). A null result or a failure is error 429.
using ObjectFactory = std::function<oleaut::DispatchPtr(const QString& progId)>;
void setObjectFactory(ObjectFactory factory);

}  // namespace script
