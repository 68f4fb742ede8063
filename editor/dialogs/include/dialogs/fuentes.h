#pragma once
// The fonts offered for printing, in alphabetical order without regard to case: the list that
// fills the font-name combo of the formatting bar and the symbol dialog's font combo.

#include "base/windows_types.h"

#include <QString>

#include <vector>

// Font type bits, as the font enumeration gives them.
enum : DWORD { kFuenteRaster = 1, kFuenteDispositivo = 2, kFuenteTrueType = 4 };

struct CFuente {
    DWORD tipo = 0;
    QString nombre;
};

class CListaFuentes {
public:
    virtual ~CListaFuentes() = default;

    // The font families of the printing system (the fonts Qt's font database offers); families
    // of other scripts than Latin and symbols are left out.
    void Enumerar();
    // Inserts before the first entry whose name compares greater without regard to case; equal
    // names go after the existing one.
    void Agregar(DWORD tipo, const QString& nombre);

    int GetCount() const { return static_cast<int>(m_fuentes.size()); }
    const CFuente& GetAt(int i) const { return m_fuentes[static_cast<size_t>(i)]; }
    const std::vector<CFuente>& Fuentes() const { return m_fuentes; }

private:
    std::vector<CFuente> m_fuentes;
};
