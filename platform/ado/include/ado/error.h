#pragma once
// Database failures as automation errors. A failure that the driver reports carries its SQL
// state and native error; failures of the access layer itself carry the layer's own numbers.
// Every failure is also recorded in the connection's error list.

#include "oleaut/error.h"

#include <QString>

#include <vector>

namespace ado {

// The HRESULTs raised here.
constexpr HRESULT kErrorProvider = oleaut::E_FAIL;             // connection or driver failure
constexpr HRESULT kErrorInCommand = oleaut::hr(0x80040E14);    // a statement the driver refused
constexpr HRESULT kErrorRowNotFound = oleaut::hr(0x80040E38);  // the row to change is gone
constexpr HRESULT kErrorNoCurrentRecord = oleaut::hr(0x800A0BCD);
constexpr HRESULT kErrorItemNotFound = oleaut::hr(0x800A0CC1);
constexpr HRESULT kErrorFeatureNotAvailable = oleaut::hr(0x800A0CB3);
constexpr HRESULT kErrorInvalidArgument = oleaut::hr(0x800A0BB9);
constexpr HRESULT kErrorObjectClosed = oleaut::hr(0x800A0E78);
constexpr HRESULT kErrorObjectOpen = oleaut::hr(0x800A0E79);
constexpr HRESULT kErrorProviderNotFound = oleaut::hr(0x800A0E7A);

// One entry of a connection's error list.
struct ErrorInfo {
    long Number = 0;
    QString Source;
    QString Description;
    QString SQLState;
    long NativeError = 0;
};

class DatabaseError : public oleaut::AutomationError {
public:
    DatabaseError(HRESULT code, QString source, QString description, QString sqlState = {},
                  long nativeError = 0);

    const QString& SQLState() const { return m_sqlState; }
    long NativeError() const { return m_nativeError; }
    ErrorInfo info() const;

private:
    QString m_sqlState;
    long m_nativeError;
};

// The text that the editor writes in place of a value it could not read: " Error: ", the code
// as a signed decimal number, " Msg: ", the platform's text for the code, " Description: " and
// the description.
QString ErrorText(const oleaut::AutomationError& error);

}  // namespace ado
