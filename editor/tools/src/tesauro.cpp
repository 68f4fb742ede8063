#include "tools/tesauro.h"

#include "base/cp1252.h"

#include <QtEndian>

#include <cstring>

namespace {

struct Correspondencia {
    const char* caracteres;  // Windows-1252 bytes
    uint8_t primaria;
    uint8_t secundaria;
};

// Letters with accents: one value for case and accent at the first level, the accented
// lower-case letter at the second (í counts as plain i there).
const Correspondencia kAcentos[] = {
    {"\xE1\xE0\xC1\xC0", 0x61, 0xE1}, {"\xE9\xE8\xC9\xC8", 0x65, 0xE9},
    {"\xED\xEC\xCD\xCC", 0x69, 0x69}, {"\xF3\xF2\xD3\xD2", 0x70, 0xF3},
    {"\xFA\xF9\xDA\xD9", 0x76, 0xFA}, {"\xFC\xDC", 0x76, 0xFC},
};

constexpr uint8_t kEnie = 0xF1;
constexpr uint8_t kEnieMayuscula = 0xD1;
constexpr uint8_t kValorEnie = 0x6F;  // between n and o

bool EsSeparador(char c) {
    return c == 0 || c == kFinSinonimo || c == kFinSignificado || c == kFinPalabra;
}

}  // namespace

CTablasTesauro::CTablasTesauro() {
    for (int i = 0; i < 256; ++i) m_tablaPrimaria[i] = m_tablaSecundaria[i] = uint8_t(i);
    for (int c = 'a'; c <= 'z'; ++c) {
        const uint8_t valor = uint8_t(c <= 'n' ? c : c + 1);
        for (int letra : {c, c - 'a' + 'A'})
            m_tablaPrimaria[letra] = m_tablaSecundaria[letra] = valor;
    }
    m_tablaPrimaria[kEnie] = m_tablaPrimaria[kEnieMayuscula] = kValorEnie;
    m_tablaSecundaria[kEnie] = kValorEnie;
    for (const Correspondencia& c : kAcentos) {
        for (const char* p = c.caracteres; *p; ++p) {
            m_tablaPrimaria[uint8_t(*p)] = c.primaria;
            m_tablaSecundaria[uint8_t(*p)] = c.secundaria;
        }
    }
}

int CTablasTesauro::Comparar(const char* a, const char* b, const uint8_t* tabla) {
    for (;; ++a, ++b) {
        const uint8_t x = tabla[uint8_t(*a)];
        const uint8_t y = tabla[uint8_t(*b)];
        if (x != y || x == 0 || y == 0) return int(int8_t(x)) - int(int8_t(y));
    }
}

CTesauro::~CTesauro() {
    Limpiar();
    m_archivo.close();
}

// The file is installed read-only with the program and nothing of the suite writes it, so it
// is opened without a lock of its own.
BOOL CTesauro::Cargar(const QString& strRuta) {
    m_arrPalabrasIndice.clear();
    m_arrDesplazamientos.clear();
    m_archivo.close();
    m_archivo.setFileName(strRuta);
    m_bAbierto = m_archivo.open(QIODevice::ReadOnly);
    if (!m_bAbierto) return FALSE;
    const QByteArray cabecera = m_archivo.read(kLongFirmaTesauro + 2 + 4);
    if (cabecera.size() < kLongFirmaTesauro + 6 ||
        std::memcmp(cabecera.constData(), kFirmaTesauro, kLongFirmaTesauro) != 0)
        return Fallar();
    const quint32 nIndice =
        qFromLittleEndian<quint32>(cabecera.constData() + kLongFirmaTesauro + 2);
    quint16 nLong = 0;
    if (!m_archivo.seek(nIndice) || !LeerLongitud(nLong)) return Fallar();
    while (nLong > 0) {
        QByteArray entrada;
        quint16 nSiguiente = 0;
        // An entry too long for its buffer is a file this reader does not take.
        if (nLong > kMaxEntradaIndice - 2 || !LeerRegistro(nLong, entrada, nSiguiente))
            return Fallar();
        const int nPalabra = int(qstrnlen(entrada.constData(), 511));
        if (nPalabra >= kMaxPalabraIndice || nPalabra + 1 + 4 > entrada.size()) return Fallar();
        m_arrPalabrasIndice.append(entrada.left(nPalabra));
        m_arrDesplazamientos.append(qFromLittleEndian<quint32>(entrada.constData() + nPalabra + 1));
        nLong = nSiguiente;
    }
    return TRUE;
}

// The open flag stays set: later lookups fail on their first read.
BOOL CTesauro::Fallar() {
    m_archivo.close();
    m_arrPalabrasIndice.clear();
    m_arrDesplazamientos.clear();
    return FALSE;
}

bool CTesauro::LeerLongitud(quint16& nLong) {
    char bytes[2];
    if (m_archivo.read(bytes, 2) != 2) return false;
    nLong = qFromLittleEndian<quint16>(bytes);
    return true;
}

bool CTesauro::LeerRegistro(quint16 nLong, QByteArray& registro, quint16& nSiguiente) {
    QByteArray bytes = m_archivo.read(qint64(nLong) + 2);
    if (bytes.size() != nLong + 2) return false;
    nSiguiente = qFromLittleEndian<quint16>(bytes.constData() + nLong);
    bytes.truncate(nLong);
    registro = bytes;
    return true;
}

BOOL CTesauro::Buscar(const QString& strPalabra) {
    if (!m_bAbierto || m_arrPalabrasIndice.isEmpty()) return FALSE;
    const QByteArray palabra = cp1252::encode(strPalabra);
    const char* p = palabra.constData();
    qsizetype nBloque = m_arrPalabrasIndice.size() - 1;
    for (; nBloque >= 0; --nBloque) {
        const char* q = m_arrPalabrasIndice.at(nBloque).constData();
        const int nPrimaria = m_tablas.CompararPrimaria(q, p);
        if (nPrimaria < 0 || (nPrimaria == 0 && m_tablas.CompararSecundaria(q, p) == 0)) break;
    }
    quint32 nDesplazamiento = nBloque >= 0 ? m_arrDesplazamientos.at(nBloque) : 0;
    if (nDesplazamiento == 0) nDesplazamiento = m_arrDesplazamientos.first();
    if (!m_archivo.seek(nDesplazamiento)) return FALSE;
    QByteArray registro;
    return BuscarEnBloque(palabra, registro);
}

BOOL CTesauro::BuscarEnBloque(const QByteArray& palabra, QByteArray& registro) {
    quint16 nLong = 0;
    if (!LeerLongitud(nLong)) return FALSE;
    while (nLong > 0) {
        quint16 nSiguiente = 0;
        if (nLong > kMaxRegistro - 2 || !LeerRegistro(nLong, registro, nSiguiente)) return FALSE;
        qsizetype nFin = 0;
        while (nFin < registro.size() && !EsSeparador(registro.at(nFin))) ++nFin;
        const QByteArray encabezado = registro.left(nFin);
        const int nPrimaria =
            m_tablas.CompararPrimaria(palabra.constData(), encabezado.constData());
        if (nPrimaria < 0) return ListaAlfabetica(palabra, encabezado, nSiguiente);
        if (nPrimaria == 0 &&
            m_tablas.CompararSecundaria(palabra.constData(), encabezado.constData()) == 0) {
            const char* pInicio = registro.constData() + qMin(nFin + 1, registro.size());
            ObtenerSinonimos(pInicio, registro.constData() + registro.size());
            return TRUE;
        }
        nLong = nSiguiente;
    }
    return ListaAlfabetica(palabra, QByteArray(), 0);
}

// The word itself, then the headword that stopped the scan (when there was one) and those
// that follow it, across into the next block, five headwords in all.
BOOL CTesauro::ListaAlfabetica(const QByteArray& palabra, const QByteArray& siguiente,
                               quint16 nLong) {
    constexpr int kVecinos = 5;
    Limpiar();
    m_mapResultados.emplace(cp1252::decode(palabra), nullptr);
    int nVecinos = 0;
    if (!siguiente.isEmpty()) {
        m_mapResultados.emplace(cp1252::decode(siguiente), nullptr);
        ++nVecinos;
    }
    QByteArray registro;
    while (nVecinos < kVecinos) {
        if (nLong == 0 && (!LeerLongitud(nLong) || nLong == 0)) break;
        quint16 nSiguiente = 0;
        if (nLong > kMaxRegistro - 2 || !LeerRegistro(nLong, registro, nSiguiente)) break;
        qsizetype nFin = 0;
        while (nFin < registro.size() && !EsSeparador(registro.at(nFin))) ++nFin;
        m_mapResultados.emplace(cp1252::decode(registro.left(nFin)), nullptr);
        ++nVecinos;
        nLong = nSiguiente;
    }
    return TRUE;
}

void CTesauro::ObtenerSinonimos(const char* pInicio, const char* pFin) {
    Limpiar();
    QByteArray nombrePorDefecto(".A.");
    QStringList* pActual = nullptr;
    for (const char* p = pInicio; p < pFin;) {
        const char* q = p;
        while (q < pFin && !EsSeparador(*q)) ++q;
        const QByteArray item(p, q - p);
        const char fin = q < pFin ? *q : 0;
        p = q + 1;
        if (fin == kFinSignificado) {
            auto lista = std::make_unique<QStringList>();
            lista->reserve(10);
            pActual = lista.get();
            if (!item.isEmpty()) {
                m_mapResultados[cp1252::decode(item)] = std::move(lista);
            } else {
                m_mapResultados[cp1252::decode(nombrePorDefecto)] = std::move(lista);
                ++nombrePorDefecto[1];
            }
        } else if (pActual) {
            pActual->append(cp1252::decode(item));
        }
        // Synonyms before the record's first meaning have nowhere to go and are dropped.
    }
}

void CTesauro::Limpiar() {
    m_mapResultados.clear();
}
