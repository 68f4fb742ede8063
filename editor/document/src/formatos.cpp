#include "document/formatos.h"

#include "base/cp1252.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr QByteArrayView kInicioRTF = "{\\rtf1\\";

bool EmpiezaComoRTF(QByteArrayView bytes) {
    return bytes.size() >= kInicioRTF.size() &&
           bytes.first(kInicioRTF.size()).compare(kInicioRTF, Qt::CaseInsensitive) == 0;
}

int ValorHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The window that the quick read searches: 4096 bytes at first; while "{\info" is not found
// with at least 1024 bytes after it, the last 1024 bytes stay and 3072 more are read.
QByteArray VentanaInfo(QFile& archivo) {
    constexpr qint64 kVentana = 4096;
    constexpr qint64 kSolape = 1024;
    QByteArray ventana = archivo.read(kVentana);
    bool bCorto = ventana.size() < kVentana;
    for (bool bUltima = false; !bUltima;) {
        const qsizetype nPos = ventana.indexOf("{\\info");
        if (nPos >= 0 && ventana.size() - nPos > kSolape) break;
        if (bCorto) break;
        bUltima = nPos >= 0;
        const QByteArray resto = archivo.read(kVentana - kSolape);
        bCorto = resto.size() < kVentana - kSolape;
        ventana = ventana.right(kSolape) + resto;
    }
    return ventana;
}

QString TextoDespuesDe(const QByteArray& ventana, QByteArrayView marca) {
    const qsizetype nPos = ventana.indexOf(marca);
    if (nPos < 0) return QString();
    return LeerTextoRTF(QByteArrayView(ventana).sliced(nPos + marca.size()));
}

}  // namespace

QString GetExtension(const QString& strRuta) {
    const QString strNombre = QFileInfo(strRuta).fileName();
    const qsizetype nPunto = strNombre.lastIndexOf(QLatin1Char('.'));
    return nPunto < 0 ? QString() : strNombre.mid(nPunto + 1);
}

QString CambiarExtension(const QString& strRuta, const QString& strExtension) {
    const qsizetype nInicioNombre = strRuta.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype nPunto = strRuta.lastIndexOf(QLatin1Char('.'));
    if (nPunto > nInicioNombre) return strRuta.left(nPunto) + strExtension;
    return strRuta + strExtension;
}

bool EsArchivoRTF(const QString& strRuta) {
    QFile archivo(strRuta);
    if (!archivo.open(QIODevice::ReadOnly)) return false;
    const QByteArray inicio = archivo.read(11);
    return inicio.size() == 11 && EmpiezaComoRTF(inicio);
}

QString FormatearEntrada(const QString& strNombre, const QString& strValor) {
    return QStringLiteral("<%1:%2:%3>")
        .arg(strNombre, QString::number(strValor.size(), 16).toUpper(), strValor);
}

QString AHexa(const QString& strBytes) {
    return QString::fromLatin1(cp1252::encode(strBytes).toHex().toUpper());
}

QString DeHexa(const QString& strHexa) {
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < strHexa.size(); i += 2) {
        const int nAlto = ValorHexa(strHexa[i].toLatin1());
        const int nBajo = ValorHexa(strHexa[i + 1].toLatin1());
        bytes.append(char(((nAlto < 0 ? 0 : nAlto) << 4) | (nBajo < 0 ? 0 : nBajo)));
    }
    return cp1252::decode(bytes);
}

QString LeerTextoRTF(QByteArrayView texto) {
    QByteArray bytes;
    for (qsizetype i = 0; i < texto.size() && texto[i] != '}'; ++i) {
        if (texto[i] != '\\') {
            bytes.append(texto[i]);
            continue;
        }
        if (++i >= texto.size()) break;
        if (texto[i] != '\'') {
            bytes.append(texto[i]);
            continue;
        }
        if (i + 2 >= texto.size()) break;
        const int nAlto = ValorHexa(texto[i + 1]);
        const int nBajo = ValorHexa(texto[i + 2]);
        bytes.append(char(((nAlto < 0 ? 0 : nAlto) << 4) | (nBajo < 0 ? 0 : nBajo)));
        i += 2;
    }
    return cp1252::decode(bytes);
}

bool LeerEncabezadoRTFInfo(const QString& strRuta, bool& bPlantilla, QString& strTitulo,
                           QString& strDescripcion) {
    bPlantilla = false;
    strTitulo.clear();
    strDescripcion.clear();
    QFile archivo(strRuta);
    if (!archivo.open(QIODevice::ReadOnly)) return false;
    if (!EmpiezaComoRTF(archivo.peek(kInicioRTF.size()))) return false;
    const QByteArray ventana = VentanaInfo(archivo);
    bPlantilla = ventana.contains("{\\comment <Plantilla:1:S>}");
    strTitulo = TextoDespuesDe(ventana, "{\\title ");
    strDescripcion = TextoDespuesDe(ventana, "{\\doccomm ");
    return true;
}
