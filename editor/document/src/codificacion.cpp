#include "document/codificacion.h"

#include "app/ajustes.h"
#include "base/cp1252.h"

namespace {

const QString kValorClave = QStringLiteral("ClaveCodificación");

}  // namespace

BYTE ClaveEditor() {
    const int nClave =
        CAjustes::LeerEntero(kSeccionConfiguracion, kValorClave, kClaveEditorPorDefecto);
    return nClave >= 0 && nClave <= 255 ? BYTE(nClave) : kClaveEditorPorDefecto;
}

void CodificarBytes(BYTE* pBuffer, std::size_t nLongitud, BYTE nClave) {
    for (std::size_t i = 0; i < nLongitud; ++i) pBuffer[i] ^= nClave;
}

void CodificarBytes(QByteArray& buffer, BYTE nClave) {
    CodificarBytes(reinterpret_cast<BYTE*>(buffer.data()), std::size_t(buffer.size()), nClave);
}

void CodificarClave(QString& strClave, BYTE nClave) {
    for (QChar& c : strClave) {
        const int nByte = cp1252::encodeChar(c);
        if (nByte >= 0) c = cp1252::decodeByte(static_cast<unsigned char>(nByte ^ nClave));
    }
}
