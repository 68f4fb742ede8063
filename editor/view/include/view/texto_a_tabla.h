#pragma once
// The split of plain text into the rows and cells of a table, for "Convertir texto en tabla".

#include <QString>
#include <QStringList>

#include <vector>

// A converted table has at most this many columns.
inline constexpr int kMaximoColumnasTabla = 20;

struct CDivisionTexto {
    std::vector<QStringList> filas;  // in text order; every row has at least one cell
    int nFilas = 0;
    int nColumnas = 0;  // the largest number of cells in one row
};

// Cells end at a separator character, at a line end, and, when `nMinimoBlancos` is above 0, at
// the N-th blank of a run of blanks; blanks around cells and empty cells are dropped, so a line
// of only separators gives no row. The split stops at the first row that makes the column count
// exceed kMaximoColumnasTabla.
CDivisionTexto DividirTextoEnCeldas(const QString& strTexto, const QString& strSeparadores,
                                    int nMinimoBlancos);
