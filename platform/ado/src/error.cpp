#include "ado/error.h"

namespace ado {

DatabaseError::DatabaseError(HRESULT code, QString source, QString description, QString sqlState,
                             long nativeError)
    : oleaut::AutomationError(code, std::move(source), std::move(description)),
      m_sqlState(std::move(sqlState)),
      m_nativeError(nativeError) {}

ErrorInfo DatabaseError::info() const {
    return {code(), source(), description(), m_sqlState, m_nativeError};
}

QString ErrorText(const oleaut::AutomationError& error) {
    return QStringLiteral(" Error: %1 Msg: %2 Description: %3")
        .arg(long(error.code()))
        .arg(oleaut::systemMessage(error.code()), error.description());
}

}  // namespace ado
