#include "sign/errors.h"

namespace sign {

namespace {

struct Text {
    HRESULT code;
    const char* text;
};

// The system's texts for the codes the component raises, as the users' systems show them.
constexpr Text kTexts[] = {
    {NTE_BAD_SIGNATURE, "Firma no válida."},
    {NTE_BAD_KEYSET, "El conjunto de claves no existe."},
    {CRYPT_E_HASH_VALUE, "El valor hash no es correcto."},
    {CRYPT_E_NO_SIGNER, "El mensaje no tiene firmantes o el firmante no se encontró."},
    {CRYPT_E_NOT_FOUND, "No se encontró el objeto o la propiedad."},
    {CRYPT_E_ASN1_BADTAG, "Valor de etiqueta ASN1 erróneo."},
    {CERT_E_EXPIRED,
     "Un certificado requerido no está dentro de su período de validez al comprobarlo con el "
     "reloj actual del sistema o con la marca de tiempo del archivo firmado."},
    {CERT_E_UNTRUSTEDROOT,
     "Se procesó una cadena de certificados, pero terminó en un certificado raíz que no es de "
     "confianza para el proveedor de confianza."},
    {CERT_E_CHAINING,
     "No se pudo generar una cadena de certificados hasta un certificado raíz de confianza."},
    {CERT_E_REVOKED, "El emisor del certificado revocó explícitamente un certificado."},
    {CERT_E_WRONG_USAGE, "El certificado no es válido para el propósito solicitado."},
    {E_ILLEGAL_METHOD_CALL, "Se ha llamado a un método en un momento inesperado."},
    {E_INVALID_PASSWORD, "La contraseña de red especificada no es correcta."},
    {E_FILE_NOT_FOUND, "El sistema no puede encontrar el archivo especificado."},
};

QString hex(HRESULT code) {
    return QString::number(static_cast<std::uint32_t>(code), 16).toUpper();
}

}  // namespace

QString ErrorMessage(HRESULT code) {
    for (const Text& t : kTexts)
        if (t.code == code) return QString::fromUtf8(t.text);
    // The general table names a code it does not know by the code itself.
    const QString general = oleaut::systemMessage(code);
    if (!general.contains(hex(code), Qt::CaseInsensitive)) return general;
    const auto u = static_cast<std::uint32_t>(code);
    if (u > 0x80040200u && u <= 0x8004FFFFu)
        return QStringLiteral("IDispatch error #%1").arg(u - 0x80040200u);
    return QStringLiteral("Unknown error 0x") + hex(code);
}

void Raise(HRESULT code) {
    throw oleaut::AutomationError(code, QStringLiteral("CAPICOM"), ErrorMessage(code));
}

}  // namespace sign
