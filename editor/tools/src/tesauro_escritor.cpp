#include "tools/tesauro_escritor.h"

#include "base/cp1252.h"
#include "tools/tesauro.h"

#include <QtEndian>

#include <algorithm>

namespace {

struct Registro {
    QByteArray palabra;
    QByteArray bytes;  // headword, separator and items
};

bool Codificable(const QString& texto) {
    for (QChar c : texto) {
        if (cp1252::encodeChar(c) < 0x20) return false;
    }
    return !texto.isEmpty();
}

void AnadirLongitud(QByteArray& destino, qsizetype nLong) {
    char bytes[2];
    qToLittleEndian<quint16>(quint16(nLong), bytes);
    destino.append(bytes, 2);
}

void AnadirDesplazamiento(QByteArray& destino, qsizetype nDesplazamiento) {
    char bytes[4];
    qToLittleEndian<quint32>(quint32(nDesplazamiento), bytes);
    destino.append(bytes, 4);
}

// Items: each meaning's name ended by 0x02, each synonym by 0x01, the record's last synonym by
// NUL.
QByteArray BytesRegistro(const CEntradaTesauro& entrada) {
    QByteArray bytes = cp1252::encode(entrada.palabra);
    bytes.append(kFinPalabra);
    for (const CSignificadoTesauro& s : entrada.significados) {
        const QByteArray nombre = cp1252::encode(s.nombre) + kFinSignificado;
        if (bytes.size() + nombre.size() > kMaxRegistro - 2) break;
        bytes.append(nombre);
        for (const QString& sinonimo : s.sinonimos) {
            if (!Codificable(sinonimo)) continue;
            const QByteArray item = cp1252::encode(sinonimo) + kFinSinonimo;
            if (bytes.size() + item.size() > kMaxRegistro - 2) break;
            bytes.append(item);
        }
    }
    if (bytes.back() == kFinSinonimo || bytes.back() == kFinPalabra) bytes.back() = 0;
    return bytes;
}

QList<CEntradaTesauro> OrdenarYUnir(QList<CEntradaTesauro> entradas) {
    const CTablasTesauro tablas;
    QList<std::pair<QByteArray, CEntradaTesauro>> claves;
    for (CEntradaTesauro& e : entradas) {
        if (Codificable(e.palabra) && e.palabra.size() < kMaxPalabraIndice)
            claves.append({cp1252::encode(e.palabra), std::move(e)});
    }
    std::stable_sort(claves.begin(), claves.end(), [&](const auto& a, const auto& b) {
        const int n = tablas.CompararPrimaria(a.first.constData(), b.first.constData());
        return n != 0 ? n < 0
                      : tablas.CompararSecundaria(a.first.constData(), b.first.constData()) < 0;
    });
    QList<CEntradaTesauro> unidas;
    QByteArray anterior;
    for (auto& [clave, entrada] : claves) {
        if (!unidas.isEmpty() &&
            tablas.CompararPrimaria(anterior.constData(), clave.constData()) == 0 &&
            tablas.CompararSecundaria(anterior.constData(), clave.constData()) == 0) {
            unidas.back().significados.append(entrada.significados);
            continue;
        }
        anterior = clave;
        unidas.append(std::move(entrada));
    }
    return unidas;
}

}  // namespace

QByteArray EscribirTesauro(QList<CEntradaTesauro> entradas, int nRegistrosPorBloque) {
    const CTablasTesauro tablas;
    const QList<CEntradaTesauro> unidas = OrdenarYUnir(std::move(entradas));
    QList<Registro> registros;
    for (const CEntradaTesauro& e : unidas)
        registros.append({cp1252::encode(e.palabra), BytesRegistro(e)});

    auto soloEnPrimaria = [&](qsizetype i) {
        const char* p = registros.at(i).palabra.constData();
        const bool antes =
            i > 0 && tablas.CompararPrimaria(registros.at(i - 1).palabra.constData(), p) == 0;
        const bool despues =
            i + 1 < registros.size() &&
            tablas.CompararPrimaria(registros.at(i + 1).palabra.constData(), p) == 0;
        return !antes && !despues;
    };

    QByteArray archivo(kFirmaTesauro, kLongFirmaTesauro);
    archivo.append(2, '\0');
    archivo.append(4, '\0');  // the index offset, filled in at the end
    QByteArray indice;
    int nEnBloque = 0;
    for (qsizetype i = 0; i < registros.size(); ++i) {
        const bool nuevoBloque = i == 0 || (nEnBloque >= nRegistrosPorBloque && soloEnPrimaria(i));
        if (nuevoBloque) {
            if (i > 0) AnadirLongitud(archivo, 0);
            const QByteArray entrada = registros.at(i).palabra + '\0';
            AnadirLongitud(indice, entrada.size() + 4);
            indice.append(entrada);
            AnadirDesplazamiento(indice, archivo.size());
            nEnBloque = 0;
        }
        AnadirLongitud(archivo, registros.at(i).bytes.size());
        archivo.append(registros.at(i).bytes);
        ++nEnBloque;
    }
    // The last block's end, then an empty block: a reader that goes on past the last block for
    // the headwords after a missing word stops there instead of reading the index.
    if (!registros.isEmpty()) AnadirLongitud(archivo, 0);
    AnadirLongitud(archivo, 0);
    qToLittleEndian<quint32>(quint32(archivo.size()), archivo.data() + kLongFirmaTesauro + 2);
    archivo.append(indice);
    AnadirLongitud(archivo, 0);
    return archivo;
}
