#pragma once
// Writes "Tesauro.tes" in the layout that CTesauro reads: used by the converter that builds the
// installed thesaurus and by the tests that make small ones.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct CSignificadoTesauro {
    QString nombre;  // may be empty
    QStringList sinonimos;
};

struct CEntradaTesauro {
    QString palabra;
    QList<CSignificadoTesauro> significados;
};

// The whole file. Headwords are sorted under the thesaurus's collation; a headword equal to
// another under both levels is merged into it. A block never starts at a headword that shares
// its first-level form with a neighbour, so that the reader's choice of block finds every one of
// them. Synonyms that would make a record too long are left out; words outside Windows-1252 too.
QByteArray EscribirTesauro(QList<CEntradaTesauro> entradas, int nRegistrosPorBloque = 32);
