#pragma once
// The failures of the certificate and signed-message component, as automation errors
// (oleaut::AutomationError) carrying these codes: the component's own two codes, and otherwise
// the cryptography code of the system call that failed, passed on unchanged.

#include "oleaut/error.h"

#include <QString>

namespace sign {

using oleaut::hr;

// The component's own codes.
constexpr HRESULT kErrorNoSigningCertificate = hr(0x80880231);  // nothing in the store can sign
constexpr HRESULT kErrorCancelled = hr(0x80880902);             // the user cancelled the choice

// The system's cryptography codes.
constexpr HRESULT NTE_BAD_SIGNATURE = hr(0x80090006);
constexpr HRESULT NTE_BAD_KEYSET = hr(0x80090016);
constexpr HRESULT CRYPT_E_HASH_VALUE = hr(0x80091007);
constexpr HRESULT CRYPT_E_NO_SIGNER = hr(0x8009200E);
constexpr HRESULT CRYPT_E_NOT_FOUND = hr(0x80092004);
constexpr HRESULT CRYPT_E_ASN1_BADTAG = hr(0x8009310B);
constexpr HRESULT CERT_E_EXPIRED = hr(0x800B0101);
constexpr HRESULT CERT_E_UNTRUSTEDROOT = hr(0x800B0109);
constexpr HRESULT CERT_E_CHAINING = hr(0x800B010A);
constexpr HRESULT CERT_E_REVOKED = hr(0x800B010C);
constexpr HRESULT CERT_E_WRONG_USAGE = hr(0x800B0110);
constexpr HRESULT E_ILLEGAL_METHOD_CALL = hr(0x8000000E);
constexpr HRESULT E_INVALID_PASSWORD = hr(0x80070056);  // the Win32 error as an HRESULT
constexpr HRESULT E_FILE_NOT_FOUND = hr(0x80070002);

// The system's message text for a code, as a caller formats it: the text without its line end;
// for a code that has none, "IDispatch error #%d" (code - 0x80040200) for codes above 0x80040200
// up to 0x8004FFFF, otherwise "Unknown error 0x%0lX" (the component's own codes take this form).
QString ErrorMessage(HRESULT code);

// Thrown by the component: the code, the source "CAPICOM" and the code's message text.
[[noreturn]] void Raise(HRESULT code);

}  // namespace sign
