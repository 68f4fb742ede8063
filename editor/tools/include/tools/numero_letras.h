#pragma once

#include <QString>

// Writes integers in Spanish words, without apocopated forms and without gender agreement:
// 21 before "mil" stays "veintiuno", one o'clock reads "uno horas".
class CNumeroLetras {
public:
    virtual ~CNumeroLetras() = default;

    // The absolute value of `valor` in words: 17 → "diecisiete", 2026 → "dos mil veintiséis".
    QString Convertir(int valor) const;
};
