#include "oleaut/error.h"

namespace oleaut {

QString systemMessage(HRESULT code) {
    struct Text {
        HRESULT code;
        const char* text;
    };
    static constexpr Text texts[] = {
        {E_NOTIMPL, "No implementado"},
        {E_NOINTERFACE, "No se admite esta interfaz"},
        {E_POINTER, "Puntero no válido"},
        {E_ABORT, "Operación anulada"},
        {E_FAIL, "Error no especificado"},
        {E_UNEXPECTED, "Error catastrófico"},
        {E_ACCESSDENIED, "Acceso denegado."},
        {E_OUTOFMEMORY, "Memoria insuficiente"},
        {E_INVALIDARG, "El parámetro no es correcto."},
        {DISP_E_MEMBERNOTFOUND, "No se encontró el miembro."},
        {DISP_E_PARAMNOTFOUND, "No se encontró el parámetro."},
        {DISP_E_TYPEMISMATCH, "No coinciden los tipos."},
        {DISP_E_UNKNOWNNAME, "Nombre desconocido."},
        {DISP_E_NONAMEDARGS, "No hay argumentos con nombre."},
        {DISP_E_BADVARTYPE, "Tipo de variable incorrecto."},
        {DISP_E_EXCEPTION, "Excepción."},
        {DISP_E_OVERFLOW, "Desbordamiento."},
        {DISP_E_BADINDEX, "Índice no válido."},
        {DISP_E_BADPARAMCOUNT, "Número de parámetros no válido."},
        {DISP_E_PARAMNOTOPTIONAL, "El parámetro no es opcional."},
        {DISP_E_DIVBYZERO, "División por cero."},
        {CLASS_E_CLASSNOTAVAILABLE, "ClassFactory no puede proporcionar la clase solicitada"},
        {REGDB_E_CLASSNOTREG, "Clase no registrada"},
        {CO_E_CLASSSTRING, "Cadena de clase no válida"},
        {CO_E_SERVER_EXEC_FAILURE, "Error en la ejecución del servidor"},
        {RPC_E_DISCONNECTED, "El objeto invocado se ha desconectado de sus clientes."},
        {RPC_E_SERVERFAULT, "El servidor produjo una excepción."},
    };
    for (const Text& t : texts)
        if (t.code == code) return QString::fromUtf8(t.text);
    return QStringLiteral("Error 0x%1")
        .arg(static_cast<std::uint32_t>(code), 8, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QStringLiteral("0X"), QStringLiteral("0x"));
}

AutomationError::AutomationError(HRESULT code)
    : AutomationError(code, QString(), systemMessage(code)) {}

AutomationError::AutomationError(HRESULT code, QString source, QString description)
    : m_code(code), m_source(std::move(source)), m_description(std::move(description)) {
    m_what = m_description.toStdString();
}

}  // namespace oleaut
