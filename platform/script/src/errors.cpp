#include "errors.h"

#include <utility>

namespace script {
namespace {

struct Entry {
    int number;
    const char* text;
};

// The texts of the Spanish edition of the VBScript engine.
constexpr Entry kDescriptions[] = {
    {kErrInvalidCall, "Llamada a procedimiento o argumento no válido"},
    {kErrOverflow, "Desbordamiento"},
    {kErrOutOfMemory, "Memoria insuficiente"},
    {kErrSubscript, "Subíndice fuera del intervalo"},
    {kErrFixedArray, "Esta matriz es fija o está temporalmente bloqueada"},
    {kErrDivByZero, "División por cero"},
    {kErrTypeMismatch, "No coinciden los tipos"},
    {kErrOutOfStringSpace, "Espacio de cadena insuficiente"},
    {kErrOutOfStack, "Espacio de pila insuficiente"},
    {kErrSubNotDefined, "No se ha definido Sub o Function"},
    {kErrObjectNotSet, "Variable de objeto o variable de bloque With no establecida"},
    {kErrForNotInitialized, "Bucle For no inicializado"},
    {kErrInvalidNull, "Uso no válido de Null"},
    {kErrObjectRequired, "Se requiere un objeto"},
    {kErrCannotCreateObject, "El componente ActiveX no puede crear el objeto"},
    {kErrNoSuchMember, "El objeto no acepta esta propiedad o método"},
    {kErrActionNotSupported, "El objeto no acepta esta acción"},
    {kErrArgNotOptional, "El argumento no es opcional"},
    {kErrWrongArgCount, "Número de argumentos incorrecto o asignación de propiedad no válida"},
    {kErrNotACollection, "El objeto no es una colección"},
    {kErrKeyExists, "Esta clave ya está asociada con un elemento de esta colección"},
    {kErrElementNotFound, "No se encontró el elemento"},
    {kErrUndefinedVariable, "Variable no definida"},
    {kErrIllegalAssignment, "Asignación no válida"},
    {kErrInvalidReference, "Referencia no válida o no calificada"},
    {kErrClassNotDefined, "Clase no definida"},
    {kErrSyntax, "Error de sintaxis"},
    {kErrExpectedColon, "Se esperaba ':'"},
    {kErrExpectedLParen, "Se esperaba '('"},
    {kErrExpectedRParen, "Se esperaba ')'"},
    {kErrExpectedRBracket, "Se esperaba ']'"},
    {kErrExpectedIdentifier, "Se esperaba un identificador"},
    {kErrExpectedEqual, "Se esperaba '='"},
    {kErrExpectedIf, "Se esperaba 'If'"},
    {kErrExpectedTo, "Se esperaba 'To'"},
    {kErrExpectedEnd, "Se esperaba 'End'"},
    {kErrExpectedFunction, "Se esperaba 'Function'"},
    {kErrExpectedSub, "Se esperaba 'Sub'"},
    {kErrExpectedThen, "Se esperaba 'Then'"},
    {kErrExpectedWend, "Se esperaba 'Wend'"},
    {kErrExpectedLoop, "Se esperaba 'Loop'"},
    {kErrExpectedNext, "Se esperaba 'Next'"},
    {kErrExpectedCase, "Se esperaba 'Case'"},
    {kErrExpectedSelect, "Se esperaba 'Select'"},
    {kErrExpectedExpression, "Se esperaba una expresión"},
    {kErrExpectedStatement, "Se esperaba una instrucción"},
    {kErrExpectedEndOfStatement, "Se esperaba el final de la instrucción"},
    {kErrExpectedInteger, "Se esperaba una constante de tipo entero"},
    {kErrExpectedWhileUntil, "Se esperaba 'While' o 'Until'"},
    {kErrExpectedWhileUntilEnd, "Se esperaba 'While', 'Until' o el final de la instrucción"},
    {kErrExpectedWith, "Se esperaba 'With'"},
    {kErrIdentifierTooLong, "Identificador demasiado largo"},
    {kErrInvalidNumber, "Número no válido"},
    {kErrInvalidCharacter, "Carácter no válido"},
    {kErrUnterminatedString, "Constante de cadena sin terminar"},
    {kErrInvalidUseOfMe, "Uso no válido de la palabra clave 'Me'"},
    {kErrLoopWithoutDo, "'Loop' sin 'Do'"},
    {kErrInvalidExit, "Instrucción 'Exit' no válida"},
    {kErrInvalidForVariable, "Variable de control de bucle 'For' no válida"},
    {kErrNameRedefined, "Nombre redefinido"},
    {kErrMustBeFirstStatement, "Debe ser la primera instrucción de la línea"},
    {kErrCannotAssignToNonByVal, "No se puede asignar a un argumento que no sea ByVal"},
    {kErrCannotUseParens, "No se pueden usar paréntesis al llamar a un procedimiento Sub"},
    {kErrExpectedLiteral, "Se esperaba una constante literal"},
    {kErrExpectedIn, "Se esperaba 'In'"},
    {kErrExpectedClass, "Se esperaba 'Class'"},
    {kErrMustBeInsideClass, "Debe estar definido dentro de una clase"},
    {kErrExpectedLetSetGet, "Se esperaba Let, Set o Get en la declaración de propiedad"},
    {kErrExpectedProperty, "Se esperaba 'Property'"},
    {kErrInconsistentArgs,
     "El número de argumentos debe ser coherente en todas las especificaciones de propiedad"},
    {kErrClassInitArgs, "El inicializador o terminador de la clase no puede tener argumentos"},
    {kErrPropertyNeedsArg, "Property Let o Set debe tener al menos un argumento"},
    {kErrUnexpectedNext, "'Next' inesperado"},
    {kErrDefaultOnlyOnce, "Sólo se puede especificar 'Default' una vez en cada clase"},
    {kErrInvalidDefault, "'Default' sólo se puede especificar en Property Get o en Function/Sub"},
    {kErrTimeout, "La ejecución de la secuencia de comandos superó el tiempo de espera"},
};

struct Translation {
    HRESULT code;
    int number;
};
constexpr Translation kTranslations[] = {
    {oleaut::DISP_E_UNKNOWNNAME, kErrNoSuchMember},
    {oleaut::DISP_E_MEMBERNOTFOUND, kErrNoSuchMember},
    {oleaut::DISP_E_TYPEMISMATCH, kErrTypeMismatch},
    {oleaut::DISP_E_OVERFLOW, kErrOverflow},
    {oleaut::DISP_E_BADPARAMCOUNT, kErrWrongArgCount},
    {oleaut::DISP_E_PARAMNOTOPTIONAL, kErrArgNotOptional},
    {oleaut::DISP_E_BADINDEX, kErrSubscript},
    {oleaut::DISP_E_DIVBYZERO, kErrDivByZero},
    {oleaut::DISP_E_NONAMEDARGS, kErrInvalidCall},
    {oleaut::E_INVALIDARG, kErrInvalidCall},
    {oleaut::E_NOTIMPL, kErrActionNotSupported},
    {oleaut::E_OUTOFMEMORY, kErrOutOfMemory},
    {oleaut::E_NOINTERFACE, kErrNoSuchMember},
    {oleaut::REGDB_E_CLASSNOTREG, kErrCannotCreateObject},
    {oleaut::CO_E_CLASSSTRING, kErrCannotCreateObject},
    {oleaut::CLASS_E_CLASSNOTAVAILABLE, kErrCannotCreateObject},
    {oleaut::CO_E_SERVER_EXEC_FAILURE, kErrCannotCreateObject},
};

}  // namespace

QString description(int number) {
    for (const Entry& e : kDescriptions)
        if (e.number == number) return QString::fromUtf8(e.text);
    // VBScript's text for a number it has none for (Err.Raise 1000, vbObjectError + 1, 70000).
    return QStringLiteral("Error en tiempo de ejecución desconocido");
}

int numberForHResult(HRESULT code) {
    for (const Translation& t : kTranslations)
        if (t.code == code) return t.number;
    const auto u = static_cast<std::uint32_t>(code);
    if ((u & 0xFFFF0000u) == 0x800A0000u) return static_cast<int>(u & 0xFFFFu);
    return static_cast<int>(code);
}

ScriptError::ScriptError(int n)
    : number(n), descriptionText(description(n)), source(QString::fromUtf8(kRuntimeSource)) {}

ScriptError::ScriptError(int n, QString d, QString s)
    : number(n), descriptionText(std::move(d)), source(std::move(s)) {
    if (source.isEmpty()) source = QString::fromUtf8(kRuntimeSource);
}

ScriptError fromAutomation(const oleaut::AutomationError& e) {
    bool translated = false;
    for (const Translation& t : kTranslations) translated = translated || t.code == e.code();
    const int n = numberForHResult(e.code());
    // A code VBScript translates reads as its own error; an object's own failure keeps its text.
    const QString text = translated || e.description().isEmpty() ? description(n) : e.description();
    return ScriptError(n, text, translated ? QString() : e.source());
}

HRESULT codeForNumber(int number) {
    if (number > 0 && number <= 0xFFFF)
        return static_cast<HRESULT>(0x800A0000u | static_cast<unsigned>(number));
    return static_cast<HRESULT>(number);
}

oleaut::AutomationError toAutomation(const ScriptError& e) {
    return oleaut::AutomationError(codeForNumber(e.number), e.source, e.descriptionText);
}

}  // namespace script
