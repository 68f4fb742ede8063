#pragma once
// The client of the installed text-import converters: lists them from the machine hive at
// start-up, picks one for a file by its extension, asks it whether it knows the file, and has it
// write the file as RTF. The same list gives the file dialogs their filters.

#include "base/windows_types.h"
#include "converters/convertidores.h"

#include <QFile>
#include <QString>
#include <QStringList>

class CConvertidorTexto {
public:
    CConvertidorTexto() = default;
    CConvertidorTexto(const CConvertidorTexto&) = delete;
    CConvertidorTexto& operator=(const CConvertidorTexto&) = delete;
    virtual ~CConvertidorTexto();

    // Fills the lists. A converter whose library cannot be loaded or lacks an entry point is
    // left out, with the reason in m_omitidos for the log. Always TRUE.
    BOOL CargarConvertidores();
    // TRUE when a converter wrote the foreign file as RTF to `strRTF`.
    BOOL ImportarArchivo(const QString& strArchivo, const QString& strRTF);
    // "Name (*.a;*.b)|*.a;*.b|" for every converter, in list order.
    QString ObtenerFiltros() const;

    // Parallel lists: entry i of each describes converter i, in the order of the registry.
    QStringList m_nombres;
    QStringList m_filtros;
    QStringList m_rutas;
    // One line per converter left out at start-up.
    QStringList m_omitidos;

private:
    BOOL CargarConvertidor(int nIndice);
    void ObtenerFunciones();
    void LiberarConvertidor();
    BOOL EsRadidarCorrecto(const QString& strArchivo);
    static converters::HGLOBAL CadenaAGlobal(const QString* pstrTexto, BOOL bOEM);
    static long EscribirBloque(long nBytes, long nPorcentaje);
    // Why the library at `strRuta` cannot serve; empty when it can.
    static QString ComprobarBiblioteca(const QString& strRuta);

    converters::HMODULE m_hBiblioteca = nullptr;
    converters::InitConverter32Fn m_pInitConverter32 = nullptr;
    converters::IsFormatCorrect32Fn m_pIsFormatCorrect32 = nullptr;
    converters::ForeignToRtf32Fn m_pForeignToRtf32 = nullptr;
    converters::RtfToForeign32Fn m_pRtfToForeign32 = nullptr;  // looked up, never called
    converters::HGLOBAL m_hBuffer = nullptr;
    QFile m_archivoRTF;
};
