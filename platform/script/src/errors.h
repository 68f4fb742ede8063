#pragma once
// Script errors: VBScript's error numbers with the Spanish descriptions the users read, and the
// one exception type that carries them through the interpreter.

#include "oleaut/error.h"

#include <QString>

#include <exception>

namespace script {

// VBScript's own error numbers (the low word of 0x800Axxxx).
enum ErrorNumber : int {
    kErrInvalidCall = 5,
    kErrOverflow = 6,
    kErrOutOfMemory = 7,
    kErrSubscript = 9,
    kErrFixedArray = 10,
    kErrDivByZero = 11,
    kErrTypeMismatch = 13,
    kErrOutOfStringSpace = 14,
    kErrOutOfStack = 28,
    kErrSubNotDefined = 35,
    kErrObjectNotSet = 91,
    kErrForNotInitialized = 92,
    kErrInvalidNull = 94,
    kErrCannotCreateObject = 429,
    kErrActionNotSupported = 445,
    kErrObjectRequired = 424,
    kErrNoSuchMember = 438,
    kErrArgNotOptional = 449,
    kErrWrongArgCount = 450,
    kErrNotACollection = 451,
    kErrKeyExists = 457,
    kErrUndefinedVariable = 500,
    kErrIllegalAssignment = 501,
    kErrInvalidReference = 505,
    kErrClassNotDefined = 506,
    kErrElementNotFound = 32811,
    // Compilation errors.
    kErrSyntax = 1002,
    kErrExpectedColon = 1003,
    kErrExpectedLParen = 1005,
    kErrExpectedRParen = 1006,
    kErrExpectedRBracket = 1007,
    kErrExpectedIdentifier = 1010,
    kErrExpectedEqual = 1011,
    kErrExpectedIf = 1012,
    kErrExpectedTo = 1013,
    kErrExpectedEnd = 1014,
    kErrExpectedFunction = 1015,
    kErrExpectedSub = 1016,
    kErrExpectedThen = 1017,
    kErrExpectedWend = 1018,
    kErrExpectedLoop = 1019,
    kErrExpectedNext = 1020,
    kErrExpectedCase = 1021,
    kErrExpectedSelect = 1022,
    kErrExpectedExpression = 1023,
    kErrExpectedStatement = 1024,
    kErrExpectedEndOfStatement = 1025,
    kErrExpectedInteger = 1026,
    kErrExpectedWhileUntil = 1027,
    kErrExpectedWhileUntilEnd = 1028,
    kErrExpectedWith = 1029,
    kErrIdentifierTooLong = 1030,
    kErrInvalidNumber = 1031,
    kErrInvalidCharacter = 1032,
    kErrUnterminatedString = 1033,
    kErrInvalidUseOfMe = 1037,
    kErrLoopWithoutDo = 1038,
    kErrInvalidExit = 1039,
    kErrInvalidForVariable = 1040,
    kErrNameRedefined = 1041,
    kErrMustBeFirstStatement = 1042,
    kErrCannotAssignToNonByVal = 1043,
    kErrCannotUseParens = 1044,
    kErrExpectedLiteral = 1045,
    kErrExpectedIn = 1046,
    kErrExpectedClass = 1047,
    kErrMustBeInsideClass = 1048,
    kErrExpectedLetSetGet = 1049,
    kErrExpectedProperty = 1050,
    kErrInconsistentArgs = 1051,
    kErrClassInitArgs = 1053,
    kErrPropertyNeedsArg = 1054,
    kErrUnexpectedNext = 1055,
    kErrDefaultOnlyOnce = 1057,
    kErrInvalidDefault = 1058,
};

// The host's time limit has no VBScript number: it ends the run as an aborted call (E_ABORT).
constexpr int kErrTimeout = static_cast<int>(0x80004004u);

// The Spanish description of a VBScript error number; the application-defined text for a
// number without one.
QString description(int number);

// The Err.Number of an automation error raised by a dispatch object: VBScript's number for the
// codes it translates, the low word of 0x800Axxxx codes, otherwise the HRESULT itself.
int numberForHResult(HRESULT code);

constexpr const char* kRuntimeSource = "Error en tiempo de ejecución de Microsoft VBScript";
constexpr const char* kCompileSource = "Error de compilación de Microsoft VBScript";

class ScriptError : public std::exception {
public:
    explicit ScriptError(int number);
    ScriptError(int number, QString description, QString source = QString());

    int number;
    QString descriptionText;
    QString source;
    int line = 0;    // from 1; 0 until the failing statement is known
    int column = 0;  // from 0
    QString text;    // the source line, for compilation errors
    // The host's limits (time, stack) end the run: On Error Resume Next does not catch them.
    bool fatal = false;

    // Names the element the error is about, as VBScript does ("No coinciden los tipos: 'x'").
    ScriptError& about(const QString& name) {
        descriptionText += QStringLiteral(": '%1'").arg(name);
        return *this;
    }

    const char* what() const noexcept override { return "script error"; }
};

// The ScriptError for an automation error thrown by a dispatch object or the runtime.
ScriptError fromAutomation(const oleaut::AutomationError& e);
// The code an error number travels with: VBScript's own numbers (1 to 65535) as 0x800A0000 + the
// number, the codes of objects and of the host, and any other number, as they are, so that
// numberForHResult gives the number back.
HRESULT codeForNumber(int number);
// A script error as it travels through the dispatch interface, with codeForNumber's code.
oleaut::AutomationError toAutomation(const ScriptError& e);

}  // namespace script
