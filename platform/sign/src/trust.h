#pragma once
// The trusted roots and the chain check of a certificate.

#include "base/windows_types.h"
#include "ossl.h"

#include <QDateTime>

namespace sign::trust {

// The system's CA bundle and the PEM or DER roots of the user's roots folder.
ossl::Store trustedRoots();

// 0 when the certificate's chain, built with `untrusted` as intermediates, reaches a trusted
// root and every link is valid at `when` (and, for a signature, the certificate is allowed to
// sign); otherwise the CERT_E_ code.
enum class Use { Any, Signature };
HRESULT checkChain(X509* certificate, STACK_OF(X509) * untrusted, const QDateTime& when,
                   Use use = Use::Any);

}  // namespace sign::trust
