#pragma once
// The editor's Spanish thesaurus: "Tesauro.tes", a read-only file of headwords in blocks, each
// headword with its meanings and each meaning with its synonyms. The index of the blocks lives in
// memory; a lookup reads one block. Words are Windows-1252 bytes in the file and QString outside.

#include "base/windows_types.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>

// The 12 bytes that open the file.
inline constexpr char kFirmaTesauro[] = "QNEditorTES\x1A";
inline constexpr int kLongFirmaTesauro = 12;
// Separators inside a record.
inline constexpr char kFinSinonimo = 0x01;
inline constexpr char kFinSignificado = 0x02;
inline constexpr char kFinPalabra = 0x03;
// Largest index entry and record, with their 2-byte trailer.
inline constexpr int kMaxEntradaIndice = 1024;
inline constexpr int kMaxRegistro = 4096;
// A headword of this many characters or more is not a headword.
inline constexpr int kMaxPalabraIndice = 508;

// The two collation levels: case and accents ignored (primary), accents counted (secondary).
class CTablasTesauro {
public:
    CTablasTesauro();
    // <0, 0 or >0: the signed difference at the first position where the mapped bytes differ or
    // either is 0.
    static int Comparar(const char* a, const char* b, const uint8_t* tabla);
    int CompararPrimaria(const char* a, const char* b) const {
        return Comparar(a, b, m_tablaPrimaria);
    }
    int CompararSecundaria(const char* a, const char* b) const {
        return Comparar(a, b, m_tablaSecundaria);
    }
    uint8_t m_tablaPrimaria[256];
    uint8_t m_tablaSecundaria[256];
};

class CTesauro {
public:
    // Meaning name -> its synonyms (found), or word -> no list (the alphabetical list).
    using Resultados = std::map<QString, std::unique_ptr<QStringList>>;

    CTesauro() = default;
    virtual ~CTesauro();
    CTesauro(const CTesauro&) = delete;
    CTesauro& operator=(const CTesauro&) = delete;

    // Loads the index; the file stays open on success.
    BOOL Cargar(const QString& strRuta);
    // FALSE when nothing is loaded or the file cannot be read; otherwise TRUE with the results
    // filled: the meanings of the word, or the word and the headwords that follow it.
    BOOL Buscar(const QString& strPalabra);
    // Fills the results from the items of one record.
    void ObtenerSinonimos(const char* pInicio, const char* pFin);
    BOOL HayResultados() const { return !m_mapResultados.empty(); }
    const Resultados& ObtenerResultados() const { return m_mapResultados; }
    void Limpiar();

private:
    BOOL Fallar();
    BOOL BuscarEnBloque(const QByteArray& palabra, QByteArray& registro);
    BOOL ListaAlfabetica(const QByteArray& palabra, const QByteArray& siguiente, quint16 nLong);
    bool LeerLongitud(quint16& nLong);
    bool LeerRegistro(quint16 nLong, QByteArray& registro, quint16& nSiguiente);

    CTablasTesauro m_tablas;
    QFile m_archivo;
    BOOL m_bAbierto = FALSE;
    QList<QByteArray> m_arrPalabrasIndice;
    QList<quint32> m_arrDesplazamientos;
    Resultados m_mapResultados;
};
